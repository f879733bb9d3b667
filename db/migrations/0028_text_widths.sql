-- Every text that an operator types has a width: the widths of the desk's fields, or of the column where a field
-- gives none. Names and short texts 80, phone numbers 40, places and addresses 150, memos 1000, message texts 2000;
-- a customer's name and car 40 and a staff user's texts 50, as their forms give them. A procedure that writes a
-- table holding resident numbers checks its texts before it writes, since a refused row would be shown whole.
-- A login id is typed in at most 20 characters, which the staff editor's procedure holds to; the column allows 80,
-- as the other tables' user ids do, for the ids that an office made by hand before.
-- The checks hold for every row written from now on. Rows an office stored before are not examined, so a longer
-- text from then neither stops the deploy nor is cut; it is refused only when that row is written again.

ALTER TABLE tbAddr
    ADD CONSTRAINT tbAddr_Name_width CHECK (char_length(Name) <= 80) NOT VALID,
    ADD CONSTRAINT tbAddr_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbAddr_TelNum_width CHECK (char_length(TelNum) <= 40) NOT VALID,
    ADD CONSTRAINT tbAddr_Remark_width CHECK (char_length(Remark) <= 1000) NOT VALID;
ALTER TABLE tbAppContent
    ADD CONSTRAINT tbAppContent_Place_width CHECK (char_length(Place) <= 150) NOT VALID,
    ADD CONSTRAINT tbAppContent_Title_width CHECK (char_length(Title) <= 80) NOT VALID,
    ADD CONSTRAINT tbAppContent_Region_width CHECK (char_length(Region) <= 80) NOT VALID,
    ADD CONSTRAINT tbAppContent_Content_width CHECK (char_length(Content) <= 4000) NOT VALID,
    ADD CONSTRAINT tbAppContent_Link_width CHECK (char_length(Link) <= 500) NOT VALID,
    ADD CONSTRAINT tbAppContent_ImageFile_width CHECK (char_length(ImageFile) <= 500) NOT VALID;
ALTER TABLE tbAppPush
    ADD CONSTRAINT tbAppPush_Topic_width CHECK (char_length(Topic) <= 80) NOT VALID,
    ADD CONSTRAINT tbAppPush_Title_width CHECK (char_length(Title) <= 80) NOT VALID,
    ADD CONSTRAINT tbAppPush_Body_width CHECK (char_length(Body) <= 2000) NOT VALID;
ALTER TABLE tbAuthNew
    ADD CONSTRAINT tbAuthNew_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbAuthNew_PcName_width CHECK (char_length(PcName) <= 80) NOT VALID,
    ADD CONSTRAINT tbAuthNew_HddSerial_width CHECK (char_length(HddSerial) <= 80) NOT VALID,
    ADD CONSTRAINT tbAuthNew_Memo_width CHECK (char_length(Memo) <= 80) NOT VALID,
    ADD CONSTRAINT tbAuthNew_Phone_width CHECK (char_length(Phone) <= 40) NOT VALID;
ALTER TABLE tbBank
    ADD CONSTRAINT tbBank_BankName_width CHECK (char_length(BankName) <= 80) NOT VALID;
ALTER TABLE tbBlackRider
    ADD CONSTRAINT tbBlackRider_Jumin_width CHECK (char_length(Jumin) <= 80) NOT VALID,
    ADD CONSTRAINT tbBlackRider_RPdaNum_width CHECK (char_length(RPdaNum) <= 40) NOT VALID;
ALTER TABLE tbBohumKind
    ADD CONSTRAINT tbBohumKind_KindName_width CHECK (char_length(KindName) <= 80) NOT VALID;
ALTER TABLE tbBohumPass
    ADD CONSTRAINT tbBohumPass_PWD_width CHECK (char_length(PWD) <= 80) NOT VALID;
ALTER TABLE tbBohumRequest
    ADD CONSTRAINT tbBohumRequest_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbBohumRequest_Result_width CHECK (char_length(Result) <= 80) NOT VALID;
ALTER TABLE tbCallEject
    ADD CONSTRAINT tbCallEject_Phone_width CHECK (char_length(Phone) <= 40) NOT VALID,
    ADD CONSTRAINT tbCallEject_CName_width CHECK (char_length(CName) <= 80) NOT VALID,
    ADD CONSTRAINT tbCallEject_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbCallEject_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbCallGroup
    ADD CONSTRAINT tbCallGroup_GroupName_width CHECK (char_length(GroupName) <= 80) NOT VALID;
ALTER TABLE tbCallList
    ADD CONSTRAINT tbCallList_Phone_width CHECK (char_length(Phone) <= 40) NOT VALID,
    ADD CONSTRAINT tbCallList_CallerName_width CHECK (char_length(CallerName) <= 80) NOT VALID;
ALTER TABLE tbCallMoney
    ADD CONSTRAINT tbCallMoney_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbCallMoney_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbCallMoneyKind
    ADD CONSTRAINT tbCallMoneyKind_Label_width CHECK (char_length(Label) <= 80) NOT VALID;
ALTER TABLE tbCard
    ADD CONSTRAINT tbCard_BuyerName_width CHECK (char_length(BuyerName) <= 80) NOT VALID,
    ADD CONSTRAINT tbCard_BuyerTel_width CHECK (char_length(BuyerTel) <= 80) NOT VALID,
    ADD CONSTRAINT tbCard_BuyerEmail_width CHECK (char_length(BuyerEmail) <= 80) NOT VALID,
    ADD CONSTRAINT tbCard_CardNumber_width CHECK (char_length(CardNumber) <= 40) NOT VALID,
    ADD CONSTRAINT tbCard_CardKind_width CHECK (char_length(CardKind) <= 80) NOT VALID,
    ADD CONSTRAINT tbCard_Issuer_width CHECK (char_length(Issuer) <= 80) NOT VALID,
    ADD CONSTRAINT tbCard_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID;
ALTER TABLE tbCardMerchant
    ADD CONSTRAINT tbCardMerchant_MID_width CHECK (char_length(MID) <= 40) NOT VALID,
    ADD CONSTRAINT tbCardMerchant_BuyerEmail_width CHECK (char_length(BuyerEmail) <= 80) NOT VALID;
ALTER TABLE tbCash
    ADD CONSTRAINT tbCash_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbCash_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbChild
    ADD CONSTRAINT tbChild_ChName_width CHECK (char_length(ChName) <= 80) NOT VALID,
    ADD CONSTRAINT tbChild_ChMemo_width CHECK (char_length(ChMemo) <= 80) NOT VALID,
    ADD CONSTRAINT tbChild_TelGroup_width CHECK (char_length(TelGroup) <= 80) NOT VALID;
ALTER TABLE tbCompany
    ADD CONSTRAINT tbCompany_CoName_width CHECK (char_length(CoName) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Representative_width CHECK (char_length(Representative) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_DialPrefix_width CHECK (char_length(DialPrefix) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_LocalAreaCode_width CHECK (char_length(LocalAreaCode) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_CoPost_width CHECK (char_length(CoPost) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessNumber_width CHECK (char_length(BusinessNumber) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessName_width CHECK (char_length(BusinessName) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessOwner_width CHECK (char_length(BusinessOwner) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_OwnerResidentNo_width CHECK (char_length(OwnerResidentNo) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessType_width CHECK (char_length(BusinessType) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessItem_width CHECK (char_length(BusinessItem) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessEmail_width CHECK (char_length(BusinessEmail) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_CoAccount_width CHECK (char_length(CoAccount) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_CoAccountHolder_width CHECK (char_length(CoAccountHolder) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_StartPrefix_width CHECK (char_length(StartPrefix) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel1_width CHECK (char_length(Cancel1) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel2_width CHECK (char_length(Cancel2) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel3_width CHECK (char_length(Cancel3) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel4_width CHECK (char_length(Cancel4) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel5_width CHECK (char_length(Cancel5) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel6_width CHECK (char_length(Cancel6) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel7_width CHECK (char_length(Cancel7) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel8_width CHECK (char_length(Cancel8) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_Cancel9_width CHECK (char_length(Cancel9) <= 80) NOT VALID,
    ADD CONSTRAINT tbCompany_CoTel_width CHECK (char_length(CoTel) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_CoFax_width CHECK (char_length(CoFax) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_CoHp_width CHECK (char_length(CoHp) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_CancelTel_width CHECK (char_length(CancelTel) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_MainNumber_width CHECK (char_length(MainNumber) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_PriNumber_width CHECK (char_length(PriNumber) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_CtiNumber_width CHECK (char_length(CtiNumber) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessTel_width CHECK (char_length(BusinessTel) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_RootRecommenderTel_width CHECK (char_length(RootRecommenderTel) <= 40) NOT VALID,
    ADD CONSTRAINT tbCompany_KeyphoneSettings_width CHECK (char_length(KeyphoneSettings) <= 500) NOT VALID,
    ADD CONSTRAINT tbCompany_CoAdd1_width CHECK (char_length(CoAdd1) <= 150) NOT VALID,
    ADD CONSTRAINT tbCompany_CoAdd2_width CHECK (char_length(CoAdd2) <= 150) NOT VALID,
    ADD CONSTRAINT tbCompany_BusinessAddress_width CHECK (char_length(BusinessAddress) <= 150) NOT VALID,
    ADD CONSTRAINT tbCompany_Introduction_width CHECK (char_length(Introduction) <= 1000) NOT VALID,
    ADD CONSTRAINT tbCompany_CoMemo_width CHECK (char_length(CoMemo) <= 1000) NOT VALID;
ALTER TABLE tbCostLocate
    ADD CONSTRAINT tbCostLocate_SMemo_width CHECK (char_length(SMemo) <= 80) NOT VALID,
    ADD CONSTRAINT tbCostLocate_Locate_width CHECK (char_length(Locate) <= 150) NOT VALID;
ALTER TABLE tbCuComplaint
    ADD CONSTRAINT tbCuComplaint_Content_width CHECK (char_length(Content) <= 1000) NOT VALID;
ALTER TABLE tbCUSms
    ADD CONSTRAINT tbCUSms_CuHP_width CHECK (char_length(CuHP) <= 40) NOT VALID;
ALTER TABLE tbCustomer
    ADD CONSTRAINT tbCustomer_CName_width CHECK (char_length(CName) <= 40) NOT VALID,
    ADD CONSTRAINT tbCustomer_Nickname_width CHECK (char_length(Nickname) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_GroupName_width CHECK (char_length(GroupName) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_CDong_width CHECK (char_length(CDong) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_CPost_width CHECK (char_length(CPost) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_CCarName_width CHECK (char_length(CCarName) <= 40) NOT VALID,
    ADD CONSTRAINT tbCustomer_Tongjang_width CHECK (char_length(Tongjang) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_AppInstall_width CHECK (char_length(AppInstall) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_UniqueNumber_width CHECK (char_length(UniqueNumber) <= 80) NOT VALID,
    ADD CONSTRAINT tbCustomer_CHp_width CHECK (char_length(CHp) <= 40) NOT VALID,
    ADD CONSTRAINT tbCustomer_CTel_width CHECK (char_length(CTel) <= 40) NOT VALID,
    ADD CONSTRAINT tbCustomer_CAdd_width CHECK (char_length(CAdd) <= 150) NOT VALID,
    ADD CONSTRAINT tbCustomer_CAdd1_width CHECK (char_length(CAdd1) <= 150) NOT VALID,
    ADD CONSTRAINT tbCustomer_CMemo_width CHECK (char_length(CMemo) <= 1000) NOT VALID,
    ADD CONSTRAINT tbCustomer_CPriMemo_width CHECK (char_length(CPriMemo) <= 1000) NOT VALID;
ALTER TABLE tbCuTel
    ADD CONSTRAINT tbCuTel_Tel_width CHECK (char_length(Tel) <= 40) NOT VALID;
ALTER TABLE tbDividend
    ADD CONSTRAINT tbDividend_Region_width CHECK (char_length(Region) <= 80) NOT VALID;
ALTER TABLE tbGameItemKind
    ADD CONSTRAINT tbGameItemKind_KindName_width CHECK (char_length(KindName) <= 80) NOT VALID;
ALTER TABLE tbHappyCall
    ADD CONSTRAINT tbHappyCall_Msg_width CHECK (char_length(Msg) <= 2000) NOT VALID;
ALTER TABLE tbInGroup
    ADD CONSTRAINT tbInGroup_InGroupName_width CHECK (char_length(InGroupName) <= 80) NOT VALID,
    ADD CONSTRAINT tbInGroup_MasterHp_width CHECK (char_length(MasterHp) <= 40) NOT VALID;
ALTER TABLE tbLocate
    ADD CONSTRAINT tbLocate_LocateName_width CHECK (char_length(LocateName) <= 80) NOT VALID;
ALTER TABLE tbLogExcell
    ADD CONSTRAINT tbLogExcell_Title_width CHECK (char_length(Title) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogExcell_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogExcell_PcName_width CHECK (char_length(PcName) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogExcell_HddSerial_width CHECK (char_length(HddSerial) <= 80) NOT VALID;
ALTER TABLE tbLogin
    ADD CONSTRAINT tbLogin_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogin_PcName_width CHECK (char_length(PcName) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogin_HddSerial_width CHECK (char_length(HddSerial) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogin_Note_width CHECK (char_length(Note) <= 1000) NOT VALID;
ALTER TABLE tbLogOrder
    ADD CONSTRAINT tbLogOrder_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogOrder_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbLogRider
    ADD CONSTRAINT tbLogRider_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogRider_PcName_width CHECK (char_length(PcName) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogRider_HddSerial_width CHECK (char_length(HddSerial) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogRider_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbLogRiderBH
    ADD CONSTRAINT tbLogRiderBH_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogRiderBH_PcName_width CHECK (char_length(PcName) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogRiderBH_HddSerial_width CHECK (char_length(HddSerial) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogRiderBH_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbLogSearch
    ADD CONSTRAINT tbLogSearch_CoName_width CHECK (char_length(CoName) <= 80) NOT VALID,
    ADD CONSTRAINT tbLogSearch_Description_width CHECK (char_length(Description) <= 1000) NOT VALID;
ALTER TABLE tbNotice
    ADD CONSTRAINT tbNotice_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbNotice_Msg_width CHECK (char_length(Msg) <= 2000) NOT VALID;
ALTER TABLE tbOrder
    ADD CONSTRAINT tbOrder_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbOrder_CustomerName_width CHECK (char_length(CustomerName) <= 40) NOT VALID,
    ADD CONSTRAINT tbOrder_CarName_width CHECK (char_length(CarName) <= 40) NOT VALID,
    ADD CONSTRAINT tbOrder_CardTID_width CHECK (char_length(CardTID) <= 40) NOT VALID,
    ADD CONSTRAINT tbOrder_CardResult_width CHECK (char_length(CardResult) <= 80) NOT VALID,
    ADD CONSTRAINT tbOrder_CancelReason_width CHECK (char_length(CancelReason) <= 1000) NOT VALID,
    ADD CONSTRAINT tbOrder_Remarks_width CHECK (char_length(Remarks) <= 1000) NOT VALID,
    ADD CONSTRAINT tbOrder_Phone_width CHECK (char_length(Phone) <= 40) NOT VALID,
    ADD CONSTRAINT tbOrder_SafeNumber_width CHECK (char_length(SafeNumber) <= 40) NOT VALID,
    ADD CONSTRAINT tbOrder_StartPlace_width CHECK (char_length(StartPlace) <= 150) NOT VALID,
    ADD CONSTRAINT tbOrder_Destination_width CHECK (char_length(Destination) <= 150) NOT VALID,
    ADD CONSTRAINT tbOrder_DestinationDetail_width CHECK (char_length(DestinationDetail) <= 150) NOT VALID;
ALTER TABLE tbPayment
    ADD CONSTRAINT tbPayment_TID_width CHECK (char_length(TID) <= 40) NOT VALID,
    ADD CONSTRAINT tbPayment_ResultCode_width CHECK (char_length(ResultCode) <= 80) NOT VALID,
    ADD CONSTRAINT tbPayment_CardNumber_width CHECK (char_length(CardNumber) <= 40) NOT VALID;
ALTER TABLE tbPdaMsg
    ADD CONSTRAINT tbPdaMsg_Title_width CHECK (char_length(Title) <= 80) NOT VALID,
    ADD CONSTRAINT tbPdaMsg_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbPdaMsg_Msg_width CHECK (char_length(Msg) <= 2000) NOT VALID;
ALTER TABLE tbPeriod
    ADD CONSTRAINT tbPeriod_PeriodName_width CHECK (char_length(PeriodName) <= 80) NOT VALID;
ALTER TABLE tbPoint
    ADD CONSTRAINT tbPoint_Category_width CHECK (char_length(Category) <= 80) NOT VALID,
    ADD CONSTRAINT tbPoint_PointName_width CHECK (char_length(PointName) <= 150) NOT VALID,
    ADD CONSTRAINT tbPoint_Location_width CHECK (char_length(Location) <= 150) NOT VALID;
ALTER TABLE tbRider
    ADD CONSTRAINT tbRider_RName_width CHECK (char_length(RName) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RTel_width CHECK (char_length(RTel) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_Jumin_width CHECK (char_length(Jumin) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RDong_width CHECK (char_length(RDong) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RPost_width CHECK (char_length(RPost) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RLicenceKind_width CHECK (char_length(RLicenceKind) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RRicence_width CHECK (char_length(RRicence) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RCar_width CHECK (char_length(RCar) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RCompanyText_width CHECK (char_length(RCompanyText) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RUserID_width CHECK (char_length(RUserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RAccount_width CHECK (char_length(RAccount) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RAccountHolder_width CHECK (char_length(RAccountHolder) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RBohum_width CHECK (char_length(RBohum) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_DailyBohum_width CHECK (char_length(DailyBohum) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_ConsignBohum_width CHECK (char_length(ConsignBohum) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RecommenderName_width CHECK (char_length(RecommenderName) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RecommenderCode_width CHECK (char_length(RecommenderCode) <= 80) NOT VALID,
    ADD CONSTRAINT tbRider_RHPNum_width CHECK (char_length(RHPNum) <= 40) NOT VALID,
    ADD CONSTRAINT tbRider_RPdaNum_width CHECK (char_length(RPdaNum) <= 40) NOT VALID,
    ADD CONSTRAINT tbRider_RAddress_width CHECK (char_length(RAddress) <= 150) NOT VALID,
    ADD CONSTRAINT tbRider_RLocation_width CHECK (char_length(RLocation) <= 150) NOT VALID,
    ADD CONSTRAINT tbRider_RMemo_width CHECK (char_length(RMemo) <= 1000) NOT VALID,
    ADD CONSTRAINT tbRider_RejectedDocuments_width CHECK (char_length(RejectedDocuments) <= 1000) NOT VALID,
    ADD CONSTRAINT tbRider_BohumMemo_width CHECK (char_length(BohumMemo) <= 1000) NOT VALID,
    ADD CONSTRAINT tbRider_DailyBohumMemo_width CHECK (char_length(DailyBohumMemo) <= 1000) NOT VALID,
    ADD CONSTRAINT tbRider_Photo_width CHECK (char_length(Photo) <= 500) NOT VALID,
    ADD CONSTRAINT tbRider_LicencePhoto_width CHECK (char_length(LicencePhoto) <= 500) NOT VALID,
    ADD CONSTRAINT tbRider_BohumPhoto_width CHECK (char_length(BohumPhoto) <= 500) NOT VALID,
    ADD CONSTRAINT tbRider_CarPhoto_width CHECK (char_length(CarPhoto) <= 500) NOT VALID,
    ADD CONSTRAINT tbRider_RegistrationPhoto_width CHECK (char_length(RegistrationPhoto) <= 500) NOT VALID;
ALTER TABLE tbRiderChange
    ADD CONSTRAINT tbRiderChange_Content_width CHECK (char_length(Content) <= 1000) NOT VALID,
    ADD CONSTRAINT tbRiderChange_Remark_width CHECK (char_length(Remark) <= 1000) NOT VALID,
    ADD CONSTRAINT tbRiderChange_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID;
ALTER TABLE tbRiderComplaint
    ADD CONSTRAINT tbRiderComplaint_Content_width CHECK (char_length(Content) <= 1000) NOT VALID;
ALTER TABLE tbRiderStop
    ADD CONSTRAINT tbRiderStop_Reason_width CHECK (char_length(Reason) <= 1000) NOT VALID;
ALTER TABLE tbSendMoney
    ADD CONSTRAINT tbSendMoney_Account_width CHECK (char_length(Account) <= 80) NOT VALID,
    ADD CONSTRAINT tbSendMoney_AccountHolder_width CHECK (char_length(AccountHolder) <= 80) NOT VALID,
    ADD CONSTRAINT tbSendMoney_SenderName_width CHECK (char_length(SenderName) <= 80) NOT VALID,
    ADD CONSTRAINT tbSendMoney_Result_width CHECK (char_length(Result) <= 80) NOT VALID,
    ADD CONSTRAINT tbSendMoney_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbShopItem
    ADD CONSTRAINT tbShopItem_ItemName_width CHECK (char_length(ItemName) <= 80) NOT VALID,
    ADD CONSTRAINT tbShopItem_Description_width CHECK (char_length(Description) <= 1000) NOT VALID;
ALTER TABLE tbSmscoin
    ADD CONSTRAINT tbSmscoin_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbSmsMsg
    ADD CONSTRAINT tbSmsMsg_RETTEL_width CHECK (char_length(RETTEL) <= 40) NOT VALID,
    ADD CONSTRAINT tbSmsMsg_Msg_width CHECK (char_length(Msg) <= 2000) NOT VALID,
    ADD CONSTRAINT tbSmsMsg_TTS_CONTENT_width CHECK (char_length(TTS_CONTENT) <= 2000) NOT VALID,
    ADD CONSTRAINT tbSmsMsg_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbSmsMsg_CancelledBy_width CHECK (char_length(CancelledBy) <= 80) NOT VALID;
ALTER TABLE tbSmsPhrase
    ADD CONSTRAINT tbSmsPhrase_Msg_width CHECK (char_length(Msg) <= 2000) NOT VALID;
ALTER TABLE tbSmsQueue
    ADD CONSTRAINT tbSmsQueue_Phone_width CHECK (char_length(Phone) <= 40) NOT VALID,
    ADD CONSTRAINT tbSmsQueue_ReplyTel_width CHECK (char_length(ReplyTel) <= 40) NOT VALID,
    ADD CONSTRAINT tbSmsQueue_Msg_width CHECK (char_length(Msg) <= 2000) NOT VALID,
    ADD CONSTRAINT tbSmsQueue_ResultCode_width CHECK (char_length(ResultCode) <= 80) NOT VALID;
ALTER TABLE tbTongjang
    ADD CONSTRAINT tbTongjang_CoUID_width CHECK (char_length(CoUID) <= 80) NOT VALID,
    ADD CONSTRAINT tbTongjang_tCode_width CHECK (char_length(tCode) <= 80) NOT VALID,
    ADD CONSTRAINT tbTongjang_Remark_width CHECK (char_length(Remark) <= 1000) NOT VALID;
ALTER TABLE tbTongjangType
    ADD CONSTRAINT tbTongjangType_Label_width CHECK (char_length(Label) <= 80) NOT VALID;
ALTER TABLE tbUser
    ADD CONSTRAINT tbUser_UserID_width CHECK (char_length(UserID) <= 80) NOT VALID,
    ADD CONSTRAINT tbUser_UserName_width CHECK (char_length(UserName) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_ResidentNo_width CHECK (char_length(ResidentNo) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Birthday_width CHECK (char_length(Birthday) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Dong_width CHECK (char_length(Dong) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_PostCode_width CHECK (char_length(PostCode) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_JoinDate_width CHECK (char_length(JoinDate) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_LeaveDate_width CHECK (char_length(LeaveDate) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Bank_width CHECK (char_length(Bank) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Account_width CHECK (char_length(Account) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Tel_width CHECK (char_length(Tel) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Hp_width CHECK (char_length(Hp) <= 50) NOT VALID,
    ADD CONSTRAINT tbUser_Address_width CHECK (char_length(Address) <= 100) NOT VALID,
    ADD CONSTRAINT tbUser_Location_width CHECK (char_length(Location) <= 100) NOT VALID,
    ADD CONSTRAINT tbUser_Memo_width CHECK (char_length(Memo) <= 1000) NOT VALID;
ALTER TABLE tbUserPoint
    ADD CONSTRAINT tbUserPoint_PointName_width CHECK (char_length(PointName) <= 150) NOT VALID;
ALTER TABLE tbVirtualAccount
    ADD CONSTRAINT tbVirtualAccount_Account_width CHECK (char_length(Account) <= 80) NOT VALID;
