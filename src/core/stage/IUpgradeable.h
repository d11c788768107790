#pragma once

// A mechanic whose tool has levels. A mechanic that is also an IFizikler overrides fizikName()
// once for both.
class IUpgradeable {
  public:
    virtual ~IUpgradeable() = default;

    virtual const char* fizikName() const = 0;
    // Selects the tool record for the saved level; see ToolLevel for the shared rule.
    virtual void SetLevel(int _level) = 0;
};
