/*
 * Holds the display texts for stored codes, where a label's position is the code itself.
 * Reordering a table or inserting into its middle would therefore relabel existing data; a new
 * label belongs at the end.
 */
#include "core/Labels.h"

const LabelTable g_strPayKind{"현금", "법인후불", "Z페이", "신용카드", "현금+법인후불", "현금+Z페이", "신용카드+Z페이"};
const LabelTable g_strGrade{"1등급", "2등급", "3등급"};
const LabelTable g_strTimeSpan{"10분", "20분", "30분", "1시간", "2시간", "3시간", "하루"};
const LabelTable g_strPayScheme{"코인", "주급제"};
const LabelTable g_strGender{"미정", "남성", "여성"};
const LabelTable g_strYesNo{"아니오", "예", "조회"};
const LabelTable g_strFontFace{"굴림체", "돋움체", "바탕체", "궁서체"};
const LabelTable g_strOrgKind{"회사", "상황실", "콜센타", "본부", "지부", "지사"};
const LabelTable g_strAmountUnit{"원", "%"};
const LabelTable g_strOrderState{"0:예약", "1:접수", "2:개별", "3:진행", "4:종료",
                                 "5:취소", "6:대기", "7:재접", "8:부과"};
// The empty first entry keeps code 0 blank and lets the real labels start at 1.
const LabelTable g_strShareScope{"", "공유", "통합", "전체"};
const LabelTable g_strPlaceKind{"", "출발", "도착"};
const LabelTable g_strCustomerKind{"개인", "업소", "법인"};

QString GetDressLabel(int dress)
{
    return dress == 1 ? "케쥬얼" : dress == 2 ? "준정장" : "편한복";
}

QString GetCustomerKindLabel(int kind)
{
    // Unknown kinds, 7 for instance, show as kind 0; indexing the table directly would give them
    // an empty label.
    return g_strCustomerKind[kind == 1 || kind == 2 ? kind : 0];
}

QString GetPayKindLabel(int paidWeekly)
{
    return paidWeekly ? "주급" : "코인";
}
