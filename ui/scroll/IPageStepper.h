#pragma once
// A paged list that the idle auto-pager can step: the page shown (from 0), the number of pages,
// a step by some pages, and a jump to a page clamped to the list. The cross-promotion page
// select implements it; the interface pieces only know this much of it.

class IPageStepper {
public:
    virtual ~IPageStepper() = default;
    virtual int nowPage() const = 0;
    virtual int maxPage() const = 0;
    virtual void PageStep(int step) = 0;
    virtual void SetAndClampNowPageIndex(int pageIndex) = 0;
};
