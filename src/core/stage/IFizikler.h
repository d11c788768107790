#pragma once

// The contract of every stage mechanic. The stage runner writes the order, the bar membership and
// the bar segment once, at level start, before the first stage runs; they never change after.
// A mechanic names itself through fizikName() and keeps the rest as plain state.
class IFizikler {
  public:
    virtual ~IFizikler() = default;

    int StageOrder() const { return stageOrder_; }
    void SetStageOrder(int order) { stageOrder_ = order; }
    // True when the stage owns a segment of the progress bar; only then does it report progress.
    bool StageProgress() const { return stageProgress_; }
    void SetStageProgress(bool owns) { stageProgress_ = owns; }
    // The mechanic's constant name ("paint", "grind", "cable", ...); nullptr for none.
    virtual const char* fizikName() const = 0;
    // Segment of the progress bar; stays 0 when the stage owns none.
    int ProgressOrder() const { return progressOrder_; }
    void SetProgressOrder(int order) { progressOrder_ = order; }

  private:
    int stageOrder_ = 0;
    bool stageProgress_ = false;
    int progressOrder_ = 0;
};
