#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// A banner or a pop-up notice of the customers' app.
struct CuAppEntry
{
    int entryId = 0;
    QDate firstDay, lastDay;
    QString link;
    QString title;
    int kind = 0;  ///< banner: 0 메인, 1 출금; pop-up: 0 텍스트, 1 이미지
    QString image; ///< the name under which the upload server keeps it
    QString content;
    int shown = 1;
    QString kept1, kept2;
    QDateTime registered, changed;
};

/// A question of the app's FAQ.
struct CuAppQuestion
{
    int questionId = 0;
    int kind = 0; ///< 0 일반, 1 호출, 2 결제, 3 돌발사항
    QString title;
    QString content;
    QDateTime registered;
};

/// Nothing when the call failed.
std::optional<std::vector<CuAppEntry>> LoadCuAppBanners();
std::optional<std::vector<CuAppEntry>> LoadCuAppPopups();
/// `filter` 0 every kind, else the kind plus one.
std::optional<std::vector<CuAppQuestion>> LoadCuAppQuestions(int filter);

/// Adds (id 0) or changes an entry: its id, 0 when nothing was saved; nothing when the call failed.
std::optional<int> SaveCuAppBanner(const CuAppEntry& banner);
/// A pop-up's 수정 sends its days as yyyy-mm-dd, its 등록 as yyyymmdd; the server reads both.
std::optional<int> SaveCuAppPopup(const CuAppEntry& popup, bool change);
std::optional<int> SaveCuAppQuestion(const CuAppQuestion& question);
/// 1 deleted, 0 none.
std::optional<int> DeleteCuAppBanner(int bannerId);
std::optional<int> DeleteCuAppPopup(int popupId);
std::optional<int> DeleteCuAppQuestion(int questionId);
