"""The native indicator registry (`tolvex_screener._tolvex_indicators`)."""

def catalogue() -> str:
    """The registered indicator types and aliases as a JSON text."""
