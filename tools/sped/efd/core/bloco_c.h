#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_c_registros.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/txt/core/layout_registro.h"

// Block C of the EFD ICMS/IPI file (goods documents).
namespace tools::sped::efd {

// The record types of block C with a counter, in record order (C815 and C880 are counted
// through their parents C810 and C870).
// clang-format off
#define BO_EFD_BLOCO_C_CONTADORES(X) \
    X(C100) X(C101) X(C105) X(C110) X(C112) X(C113) X(C114) X(C115) X(C116) X(C111) \
    X(C120) X(C130) X(C140) X(C141) X(C160) X(C165) X(C170) X(C171) X(C172) X(C173) \
    X(C174) X(C175) X(C176) X(C177) X(C178) X(C179) X(C180) X(C181) X(C185) X(C186) \
    X(C190) X(C191) X(C195) X(C197) X(C300) X(C310) X(C320) X(C321) X(C330) X(C350) \
    X(C370) X(C380) X(C390) X(C400) X(C405) X(C410) X(C420) X(C425) X(C430) X(C460) \
    X(C465) X(C470) X(C480) X(C490) X(C495) X(C500) X(C510) X(C590) X(C591) X(C595) \
    X(C597) X(C600) X(C601) X(C610) X(C690) X(C700) X(C790) X(C791) X(C800) X(C810) \
    X(C850) X(C855) X(C857) X(C860) X(C870) X(C890) X(C895) X(C897)
// clang-format on

// The block C writer: the record tree under RegistroC001 that the generator fills through
// the New operations, its lines in layout order, the line count QTD_LIN_C and one counter per
// record type. WriteRegistroC001 may run several times per file: each call writes and frees
// the records added since the previous one, so a large month stays in bounded memory.
class TBloco_C : public TBlocoEfd {
public:
    TBloco_C();
    ~TBloco_C() override;

    void LimpaRegistros() override;

    TRegistroC001* RegistroC001New() { return registroC001_.get(); }
    TRegistroC001& RegistroC001() const { return *registroC001_; }
    TRegistroC990& RegistroC990() const { return *registroC990_; }

    // A New below level 1 attaches the record under the last record of each level above and
    // raises EFxSPEDFiscalException when one of them is missing (nothing is appended).
    TRegistroC100* RegistroC100New();
    TRegistroC101* RegistroC101New();
    TRegistroC105* RegistroC105New();
    TRegistroC110* RegistroC110New();
    TRegistroC111* RegistroC111New();
    TRegistroC112* RegistroC112New();
    TRegistroC113* RegistroC113New();
    TRegistroC114* RegistroC114New();
    TRegistroC115* RegistroC115New();
    TRegistroC116* RegistroC116New();
    TRegistroC120* RegistroC120New();
    TRegistroC130* RegistroC130New();
    TRegistroC140* RegistroC140New();
    TRegistroC141* RegistroC141New();
    TRegistroC160* RegistroC160New();
    TRegistroC165* RegistroC165New();
    TRegistroC170* RegistroC170New();
    TRegistroC171* RegistroC171New();
    TRegistroC172* RegistroC172New();
    TRegistroC173* RegistroC173New();
    TRegistroC174* RegistroC174New();
    TRegistroC175* RegistroC175New();
    TRegistroC176* RegistroC176New();
    TRegistroC177* RegistroC177New();
    TRegistroC178* RegistroC178New();
    TRegistroC179* RegistroC179New();
    TRegistroC180* RegistroC180New();
    TRegistroC181* RegistroC181New();
    TRegistroC185* RegistroC185New();
    TRegistroC186* RegistroC186New();
    TRegistroC190* RegistroC190New();
    TRegistroC191* RegistroC191New();
    TRegistroC195* RegistroC195New();
    TRegistroC197* RegistroC197New();
    TRegistroC300* RegistroC300New();
    // C310 to C330 raise platform::base::EErro with their own texts when a parent is missing.
    TRegistroC310* RegistroC310New();
    TRegistroC320* RegistroC320New();
    TRegistroC321* RegistroC321New();
    TRegistroC330* RegistroC330New();
    TRegistroC350* RegistroC350New();
    TRegistroC370* RegistroC370New();
    TRegistroC380* RegistroC380New();
    TRegistroC390* RegistroC390New();
    TRegistroC400* RegistroC400New();
    TRegistroC405* RegistroC405New();
    TRegistroC410* RegistroC410New();
    TRegistroC420* RegistroC420New();
    TRegistroC425* RegistroC425New();
    TRegistroC430* RegistroC430New();
    TRegistroC460* RegistroC460New();
    TRegistroC465* RegistroC465New();
    TRegistroC470* registroC470New();
    TRegistroC480* registroC480New();
    TRegistroC490* RegistroC490New();
    TRegistroC495* RegistroC495New();
    TRegistroC500* RegistroC500New();
    TRegistroC510* RegistroC510New();
    TRegistroC590* RegistroC590New();
    TRegistroC591* RegistroC591New();
    TRegistroC595* RegistroC595New();
    TRegistroC597* RegistroC597New();
    TRegistroC600* RegistroC600New();
    TRegistroC601* RegistroC601New();
    TRegistroC610* RegistroC610New();
    TRegistroC690* RegistroC690New();
    TRegistroC700* RegistroC700New();
    TRegistroC790* RegistroC790New();
    TRegistroC791* registroC791New();
    TRegistroC800* RegistroC800New();
    TRegistroC810* RegistroC810New();
    TRegistroC850* RegistroC850New();
    TRegistroC855* RegistroC855New();
    TRegistroC857* RegistroC857New();
    // A C870 is added with New of the RegistroC870 list of its C860.
    TRegistroC860* RegistroC860New();
    TRegistroC890* RegistroC890New();
    TRegistroC895* RegistroC895New();
    TRegistroC897* RegistroC897New();

    // C001 on the first call for a file, then, when the block has data, the records held in
    // the tree, which are freed as they are written.
    void WriteRegistroC001();
    void WriteRegistroC990();

    // The write events and the check hook, set through the component's EventsBloco_C and
    // ChecksBloco_C.
    TWriteRegistroEvent OnBeforeWriteRegistroC111, OnBeforeWriteRegistroC120,
        OnBeforeWriteRegistroC170, OnBeforeWriteRegistroC470, OnBeforeWriteRegistroC465,
        OnBeforeWriteRegistroC510;
    TWriteRegistroEvent OnWriteRegistroC111, OnWriteRegistroC120, OnWriteRegistroC170,
        OnWriteRegistroC460, OnWriteRegistroC465, OnWriteRegistroC470, OnWriteRegistroC510;
    TWriteRegistroEvent OnAfterWriteRegistroC111, OnAfterWriteRegistroC120,
        OnAfterWriteRegistroC170, OnAfterWriteRegistroC465, OnAfterWriteRegistroC470,
        OnAfterWriteRegistroC510;
    TCheckRegistroEvent OnCheckRegistroC100;

#define BO_EFD_CONTADOR_C(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_C_CONTADORES(BO_EFD_CONTADOR_C)
#undef BO_EFD_CONTADOR_C

    // The counter of the record type (C815 and C880 have none: 0).
    int Contagem(const QString& registro) const override;

    // The items of a document with their complements; a descendant may write them its own
    // way.
    virtual void WriteRegistroC170(const TRegistroC100& pai);

    void WriteAbertura() override {
        WriteRegistroC001();
    }
    void WriteFechamento() override {
        WriteRegistroC990();
    }
    QString Letra() const override {
        return QStringLiteral("C");
    }
    TOpenBlocos& Abertura() const override {
        return *registroC001_;
    }
    int QtdLinhas() const override {
        return registroC990_->QTD_LIN_C;
    }
    void SetQtdLinhas(int valor) override {
        registroC990_->QTD_LIN_C = valor;
    }

private:
    void CriaRegistrosC();
    void LiberaRegistrosC();
    bool VersaoAPartirDe(TFxVersaoLeiauteSPEDFiscal versao) const;
    TRegistroC100& UltimoC100(const char* filho) const;
    TRegistroC110& UltimoC110(const char* filho) const;

    void WriteRegistroC100();
    void WriteRegistroC101(const TRegistroC100& pai);
    void WriteRegistroC105(const TRegistroC100& pai);
    void WriteRegistroC110(const TRegistroC100& pai);
    void WriteRegistroC111(const TRegistroC110& pai);
    void WriteRegistroC112(const TRegistroC110& pai);
    void WriteRegistroC113(const TRegistroC110& pai);
    void WriteRegistroC114(const TRegistroC110& pai);
    void WriteRegistroC115(const TRegistroC110& pai);
    void WriteRegistroC116(const TRegistroC110& pai);
    void WriteRegistroC120(const TRegistroC100& pai);
    void WriteRegistroC130(const TRegistroC100& pai);
    void WriteRegistroC140(const TRegistroC100& pai);
    void WriteRegistroC141(const TRegistroC140& pai);
    void WriteRegistroC160(const TRegistroC100& pai);
    void WriteRegistroC165(const TRegistroC100& pai);
    void WriteRegistroC171(const TRegistroC170& pai);
    void WriteRegistroC172(const TRegistroC170& pai);
    void WriteRegistroC173(const TRegistroC170& pai);
    void WriteRegistroC174(const TRegistroC170& pai);
    void WriteRegistroC175(const TRegistroC170& pai);
    void WriteRegistroC176(const TRegistroC170& pai);
    void WriteRegistroC177(const TRegistroC170& pai);
    void WriteRegistroC178(const TRegistroC170& pai);
    void WriteRegistroC179(const TRegistroC170& pai);
    void WriteRegistroC180(const TRegistroC100& doc, const TRegistroC170& pai);
    void WriteRegistroC181(const TRegistroC100& doc, const TRegistroC170& pai);
    void WriteRegistroC185(const TRegistroC100& pai);
    void WriteRegistroC186(const TRegistroC100& pai);
    void WriteRegistroC190(const TRegistroC100& pai);
    void WriteRegistroC191(const TRegistroC190& pai);
    void WriteRegistroC195(const TRegistroC100& pai);
    void WriteRegistroC197(const TRegistroC195& pai);
    void WriteRegistroC300();
    void WriteRegistroC310(const TRegistroC300& pai);
    void WriteRegistroC320(const TRegistroC300& pai);
    void WriteRegistroC321(const TRegistroC320& pai);
    void WriteRegistroC330(const TRegistroC321& pai);
    void WriteRegistroC350();
    void WriteRegistroC370(const TRegistroC350& pai);
    void WriteRegistroC380(const TRegistroC370& pai);
    void WriteRegistroC390(const TRegistroC350& pai);
    void WriteRegistroC400();
    void WriteRegistroC405(const TRegistroC400& pai);
    void WriteRegistroC410(const TRegistroC405& pai);
    void WriteRegistroC420(const TRegistroC405& pai);
    void WriteRegistroC425(const TRegistroC420& pai);
    void WriteRegistroC430(const TRegistroC425& pai);
    void WriteRegistroC460(const TRegistroC405& pai);
    void WriteRegistroC465(const TRegistroC460& pai);
    void WriteRegistroC470(const TRegistroC460& pai);
    void WriteRegistroC480(const TRegistroC470& pai);
    void WriteRegistroC490(const TRegistroC405& pai);
    void WriteRegistroC495();
    void WriteRegistroC500();
    void WriteRegistroC510(const TRegistroC500& pai);
    void WriteRegistroC590(const TRegistroC500& pai);
    void WriteRegistroC591(const TRegistroC590& pai);
    void WriteRegistroC595(const TRegistroC500& pai);
    void WriteRegistroC597(const TRegistroC595& pai);
    void WriteRegistroC600();
    void WriteRegistroC601(const TRegistroC600& pai);
    void WriteRegistroC610(const TRegistroC600& pai);
    void WriteRegistroC690(const TRegistroC600& pai);
    void WriteRegistroC700();
    void WriteRegistroC790(const TRegistroC700& pai);
    void WriteRegistroC791(const TRegistroC790& pai);
    // The message of a record that the profile of the file leaves out of its utility bills,
    // once per list: when the list has records and the profile matches.
    void CheckPerfilConta(bool temRegistros, TFxIndPerfil perfil, const char* registro);
    void WriteRegistroC800();
    void WriteRegistroC810(const TRegistroC800& pai);
    void WriteRegistroC850(const TRegistroC800& pai);
    void WriteRegistroC855(const TRegistroC800& pai);
    void WriteRegistroC857(const TRegistroC855& pai);
    void WriteRegistroC860();
    void WriteRegistroC870(const TRegistroC860& pai);
    void WriteRegistroC890(const TRegistroC860& pai);
    void WriteRegistroC895(const TRegistroC860& pai);
    void WriteRegistroC897(const TRegistroC895& pai);
    // The profile of 0000.
    TFxIndPerfil Perfil() const;
    // A profile message once per list: when the list has records and the profile matches.
    void CheckPerfil(bool temRegistros, TFxIndPerfil perfil, const char* registro);

    std::unique_ptr<TRegistroC001> registroC001_;
    std::unique_ptr<TRegistroC990> registroC990_;
};

}  // namespace tools::sped::efd
