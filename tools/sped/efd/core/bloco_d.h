#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_d_registros.h"
#include "tools/sped/efd/core/bloco_efd.h"

// Block D of the EFD ICMS/IPI file (service documents).
namespace tools::sped::efd {

// The record types of block D with a counter, in record order (the order of their 9900
// entries).
// clang-format off
#define BO_EFD_BLOCO_D_CONTADORES(X) \
    X(D100) X(D101) X(D110) X(D120) X(D130) X(D140) X(D150) X(D160) X(D161) X(D162) \
    X(D170) X(D180) X(D190) X(D195) X(D197) X(D300) X(D301) X(D310) X(D350) X(D355) \
    X(D360) X(D365) X(D370) X(D390) X(D400) X(D410) X(D411) X(D420) X(D500) X(D510) \
    X(D530) X(D590) X(D600) X(D610) X(D690) X(D695) X(D696) X(D697) X(D700) X(D730) \
    X(D731) X(D735) X(D737) X(D750) X(D760) X(D761)
// clang-format on

struct TRegistroD001 : TOpenBlocos {
    TRegistroD001() { IND_MOV = imSemDados; }
    TRegistroD100List RegistroD100;
    TRegistroD300List RegistroD300;
    TRegistroD350List RegistroD350;
    TRegistroD400List RegistroD400;
    TRegistroD500List RegistroD500;
    TRegistroD600List RegistroD600;
    TRegistroD695List RegistroD695;
    TRegistroD700List RegistroD700;
    TRegistroD750List RegistroD750;
};

struct TRegistroD990 {
    int QTD_LIN_D = 0;
};

// The block D writer: the record tree under RegistroD001 that the generator fills through the
// New operations, its lines in layout order, the line count QTD_LIN_D and one counter per
// record type. The writers add to the counters without resetting them; LimpaRegistros starts
// the block anew.
class TBloco_D : public TBlocoEfd {
public:
    TBloco_D();
    ~TBloco_D() override;

    void LimpaRegistros() override;

    TRegistroD001* RegistroD001New() { return registroD001_.get(); }
    TRegistroD001& RegistroD001() const { return *registroD001_; }
    TRegistroD990& RegistroD990() const { return *registroD990_; }

    // A New below level 1 attaches the record under the last record of each level above and
    // raises EFxSPEDFiscalException naming both records when one of them is missing (nothing
    // is appended).
    TRegistroD100* RegistroD100New();
    TRegistroD101* RegistroD101New();
    TRegistroD110* RegistroD110New();
    TRegistroD120* RegistroD120New();
    TRegistroD130* RegistroD130New();
    TRegistroD140* RegistroD140New();
    TRegistroD150* RegistroD150New();
    TRegistroD160* RegistroD160New();
    TRegistroD161* RegistroD161New();
    TRegistroD162* RegistroD162New();
    TRegistroD170* RegistroD170New();
    TRegistroD180* RegistroD180New();
    TRegistroD190* RegistroD190New();
    TRegistroD195* RegistroD195New();
    TRegistroD197* RegistroD197New();
    TRegistroD300* RegistroD300New();
    TRegistroD301* RegistroD301New();
    TRegistroD310* RegistroD310New();
    TRegistroD350* RegistroD350New();
    TRegistroD355* RegistroD355New();
    TRegistroD360* RegistroD360New();
    TRegistroD365* RegistroD365New();
    TRegistroD370* RegistroD370New();
    TRegistroD390* RegistroD390New();
    TRegistroD400* RegistroD400New();
    TRegistroD410* RegistroD410New();
    TRegistroD411* RegistroD411New();
    TRegistroD420* RegistroD420New();
    TRegistroD500* RegistroD500New();
    TRegistroD510* RegistroD510New();
    TRegistroD530* RegistroD530New();
    TRegistroD590* RegistroD590New();
    TRegistroD600* RegistroD600New();
    TRegistroD610* RegistroD610New();
    TRegistroD690* RegistroD690New();
    TRegistroD695* RegistroD695New();
    TRegistroD696* RegistroD696New();
    TRegistroD697* RegistroD697New();
    TRegistroD700* RegistroD700New();
    TRegistroD730* RegistroD730New();
    TRegistroD731* RegistroD731New();
    TRegistroD735* RegistroD735New();
    TRegistroD737* RegistroD737New();
    TRegistroD750* RegistroD750New();
    TRegistroD760* RegistroD760New();
    TRegistroD761* RegistroD761New();

    // D001 and, when the block has data, every record of the tree in layout order. In profile
    // A a D600 raises EFxSPEDFiscalException before any line of its group. The D700 and D750
    // groups are written from layout version 116 on and emptied after writing; below it they
    // stay in the tree unwritten and uncounted.
    void WriteRegistroD001();
    void WriteRegistroD990();

    // The transport documents with their records, and their analytic records; a descendant
    // may write them its own way.
    virtual void WriteRegistroD100();
    virtual void WriteRegistroD190(const TRegistroD100& pai);

    // The write events, set through the component's EventsBloco_D. The before and after
    // handlers run once per list written (D100 once per file, D110 once per D100, D510 once
    // per D500); their lines are counted nowhere.
    TWriteRegistroEvent OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110,
        OnBeforeWriteRegistroD510;
    TWriteRegistroEvent OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
    TWriteRegistroEvent OnAfterWriteRegistroD100, OnAfterWriteRegistroD110,
        OnAfterWriteRegistroD510;

#define BO_EFD_CONTADOR_D(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_D_CONTADORES(BO_EFD_CONTADOR_D)
#undef BO_EFD_CONTADOR_D

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistroD001();
    }
    void WriteFechamento() override {
        WriteRegistroD990();
    }
    QString Letra() const override {
        return QStringLiteral("D");
    }
    TOpenBlocos& Abertura() const override {
        return *registroD001_;
    }
    int QtdLinhas() const override {
        return registroD990_->QTD_LIN_D;
    }
    void SetQtdLinhas(int valor) override {
        registroD990_->QTD_LIN_D = valor;
    }

private:
    void CriaRegistrosD();
    void LiberaRegistrosD();
    TRegistroD100& UltimoD100(const char* filho) const;

    void WriteRegistroD101(const TRegistroD100& pai);
    void WriteRegistroD110(const TRegistroD100& pai);
    void WriteRegistroD120(const TRegistroD110& pai);
    void WriteRegistroD130(const TRegistroD100& pai);
    void WriteRegistroD140(const TRegistroD100& pai);
    void WriteRegistroD150(const TRegistroD100& pai);
    void WriteRegistroD160(const TRegistroD100& pai);
    void WriteRegistroD161(const TRegistroD160& pai);
    void WriteRegistroD162(const TRegistroD160& pai);
    void WriteRegistroD170(const TRegistroD100& pai);
    void WriteRegistroD180(const TRegistroD100& pai);
    void WriteRegistroD195(const TRegistroD100& pai);
    void WriteRegistroD197(const TRegistroD195& pai);
    void WriteRegistroD300();
    void WriteRegistroD301(const TRegistroD300& pai);
    void WriteRegistroD310(const TRegistroD300& pai);
    void WriteRegistroD350();
    void WriteRegistroD355(const TRegistroD350& pai);
    void WriteRegistroD360(const TRegistroD355& pai);
    void WriteRegistroD365(const TRegistroD355& pai);
    void WriteRegistroD370(const TRegistroD365& pai);
    void WriteRegistroD390(const TRegistroD355& pai);
    void WriteRegistroD400();
    void WriteRegistroD410(const TRegistroD400& pai);
    void WriteRegistroD411(const TRegistroD410& pai);
    void WriteRegistroD420(const TRegistroD400& pai);
    void WriteRegistroD500();
    void WriteRegistroD510(const TRegistroD500& pai);
    void WriteRegistroD530(const TRegistroD500& pai);
    void WriteRegistroD590(const TRegistroD500& pai);
    void WriteRegistroD600();
    void WriteRegistroD610(const TRegistroD600& pai);
    void WriteRegistroD690(const TRegistroD600& pai);
    void WriteRegistroD695();
    void WriteRegistroD696(const TRegistroD695& pai);
    void WriteRegistroD697(const TRegistroD696& pai);
    void WriteRegistroD700();
    void WriteRegistroD730(const TRegistroD700& pai);
    void WriteRegistroD731(const TRegistroD730& pai);
    void WriteRegistroD735(const TRegistroD700& pai);
    void WriteRegistroD737(const TRegistroD735& pai);
    void WriteRegistroD750();
    void WriteRegistroD760(const TRegistroD750& pai);
    void WriteRegistroD761(const TRegistroD760& pai);
    bool VersaoAPartirDe(TFxVersaoLeiauteSPEDFiscal versao) const;

    std::unique_ptr<TRegistroD001> registroD001_;
    std::unique_ptr<TRegistroD990> registroD990_;
};

}  // namespace tools::sped::efd
