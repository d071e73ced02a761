from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Job:
    """One resource file and how to make it."""

    name: str
    # Everything that the result depends on: the job is redone when this text changes.
    source: str
    render: Callable[[Path], None]
