#pragma once

#include <QSet>
#include <memory>

#include "tools/sped/efd/core/bloco_0_registros.h"
#include "tools/sped/txt/core/fx_txt_class.h"

namespace tools::sped::efd {

using tools::sped::TFxSPED;
using tools::sped::TWriteRegistroEvent;

// Block 0 of the EFD ICMS/IPI file: the records under Registro0001, their writers with the
// field checks, the line count of the block (QTD_LIN_0) and one counter per record type.
class TBloco_0 : public TFxSPED {
public:
    TBloco_0();
    ~TBloco_0() override;

    void LimpaRegistros() override;

    TRegistro0000* Registro0000New() { return registro0000_.get(); }
    TRegistro0001* Registro0001New() { return registro0001_.get(); }
    TRegistro0002* Registro0002New() { return registro0002_.get(); }
    TRegistro0005* Registro0005New() { return &registro0001_->Registro0005; }
    TRegistro0100* Registro0100New() { return &registro0001_->Registro0100; }
    TRegistro0015* Registro0015New() { return registro0001_->Registro0015.New(); }
    TRegistro0150* Registro0150New() { return registro0001_->Registro0150.New(); }
    TRegistro0190* Registro0190New() { return registro0001_->Registro0190.New(); }
    TRegistro0200* Registro0200New() { return registro0001_->Registro0200.New(); }
    TRegistro0300* Registro0300New() { return registro0001_->Registro0300.New(); }
    TRegistro0400* Registro0400New() { return registro0001_->Registro0400.New(); }
    TRegistro0450* Registro0450New() { return registro0001_->Registro0450.New(); }
    TRegistro0460* Registro0460New() { return registro0001_->Registro0460.New(); }
    TRegistro0500* Registro0500New() { return registro0001_->Registro0500.New(); }
    TRegistro0600* Registro0600New() { return registro0001_->Registro0600.New(); }
    // Children of the last 0150, 0200 or 0300; raise EFxSPEDFiscalException when there is
    // no parent (the tree stays unchanged).
    TRegistro0175* Registro0175New();
    TRegistro0205* Registro0205New();
    TRegistro0206* Registro0206New();
    TRegistro0210* Registro0210New();
    TRegistro0220* Registro0220New();
    TRegistro0221* Registro0221New();
    TRegistro0305* Registro0305New();

    TRegistro0000& Registro0000() const { return *registro0000_; }
    TRegistro0001& Registro0001() const { return *registro0001_; }
    TRegistro0002& Registro0002() const { return *registro0002_; }
    TRegistro0990& Registro0990() const { return *registro0990_; }

    void WriteRegistro0000();
    // 0001, 0002 (from 2020 for an industrial taxpayer) and, when the block has data, every
    // record below 0001.
    void WriteRegistro0001();
    void WriteRegistro0990();

    // Whether an item of that COD_ITEM is in the 0200 list: the answer of its LocalizaRegistro,
    // through an index built on the first question and rebuilt only when the list has grown
    // or been emptied, so the writers of other blocks can ask once per record.
    bool Item0200Existe(const QString& COD_ITEM) const;

    // Whether 0002 is written: a period from 01/01/2020 and an industrial taxpayer.
    bool Escreve0002() const;

    TWriteRegistroEvent OnBeforeWriteRegistro0000, OnBeforeWriteRegistro0200,
        OnBeforeWriteRegistro0206, OnBeforeWriteRegistro0500, OnBeforeWriteRegistro0600,
        OnBeforeWriteRegistro0990;
    TWriteRegistroEvent OnWriteRegistro0000, OnWriteRegistro0200, OnWriteRegistro0206,
        OnWriteRegistro0500, OnWriteRegistro0600, OnWriteRegistro0990;
    TWriteRegistroEvent OnAfterWriteRegistro0000, OnAfterWriteRegistro0200,
        OnAfterWriteRegistro0206, OnAfterWriteRegistro0500, OnAfterWriteRegistro0600,
        OnAfterWriteRegistro0990;

    int Registro0005Count = 0, Registro0015Count = 0, Registro0150Count = 0, Registro0175Count = 0,
        Registro0190Count = 0, Registro0200Count = 0, Registro0205Count = 0, Registro0206Count = 0,
        Registro0210Count = 0, Registro0220Count = 0, Registro0221Count = 0, Registro0400Count = 0,
        Registro0300Count = 0, Registro0305Count = 0, Registro0450Count = 0, Registro0460Count = 0,
        Registro0500Count = 0, Registro0600Count = 0;

private:
    void CriaRegistros0();
    void LiberaRegistros0();
    void Linha(const QString& linha, const TWriteRegistroEvent& evento = {});

    void WriteRegistro0002();
    void WriteRegistro0005();
    void WriteRegistro0015();
    void WriteRegistro0100();
    void WriteRegistro0150();
    void WriteRegistro0175(const TRegistro0150& pai);
    void WriteRegistro0190();
    void WriteRegistro0200();
    void WriteRegistro0205(const TRegistro0200& pai);
    void WriteRegistro0206(const TRegistro0200& pai);
    void WriteRegistro0210(const TRegistro0200& pai);
    void WriteRegistro0220(const TRegistro0200& pai);
    void WriteRegistro0221(const TRegistro0200& pai);
    void WriteRegistro0300();
    void WriteRegistro0305(const TRegistro0300& pai);
    void WriteRegistro0400();
    void WriteRegistro0450();
    void WriteRegistro0460();
    void WriteRegistro0500();
    void WriteRegistro0600();

    std::unique_ptr<TRegistro0000> registro0000_;
    std::unique_ptr<TRegistro0001> registro0001_;
    std::unique_ptr<TRegistro0002> registro0002_;
    std::unique_ptr<TRegistro0990> registro0990_;
    mutable QSet<QString> indice0200_;
    mutable int indice0200Itens_ = -1;
    mutable const TRegistro0001* indice0200Lista_ = nullptr;
};

}  // namespace tools::sped::efd
