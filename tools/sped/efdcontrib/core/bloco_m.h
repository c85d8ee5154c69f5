#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efdcontrib/core/bloco_m_registros.h"

// Block M of the EFD Contribuições file: the assessment of PIS/Pasep (M100 to M410) and of
// COFINS (M500 to M810, record for record the twins of the PIS ones, bloco_m_registros.h),
// kept whole while the block is written.
namespace tools::sped::efdcontrib {

// The payroll contribution, in the PIS/Pasep half only.
struct TRegistroM350 {
    Currency VL_TOT_FOL, VL_EXC_BC, VL_TOT_BC, ALIQ_PIS_FOL, VL_TOT_CONT_FOL;
};

struct TRegistroM001 : TOpenBlocos {
    TListaRegistros<TRegistroM100> RegistroM100;
    TRegistroM200 RegistroM200;
    TListaRegistros<TRegistroM300> RegistroM300;
    TRegistroM350 RegistroM350;
    TListaRegistros<TRegistroM400> RegistroM400;
    TListaRegistros<TRegistroM500> RegistroM500;
    TRegistroM600 RegistroM600;
    TListaRegistros<TRegistroM700> RegistroM700;
    TListaRegistros<TRegistroM800> RegistroM800;
    // The first M400 (M800) with exactly these values, or none.
    TRegistroM400* LocalizaRegistroM400(TFxCstPis ACST_PIS, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const;
    TRegistroM800* LocalizaRegistroM800(TFxCstCofins ACST_COFINS, const QString& ACOD_CTA,
                                        const QString& ADESC_COMPL) const;
};

class TBloco_M : public TBlocoEpc {
public:
    TBloco_M() : TBlocoEpc(QChar('M')) { CriaRegistrosDoBloco(); }

    TRegistroM001* RegistroM001New() { return m001_.get(); }
    TRegistroM100* RegistroM100New() { return m001_->RegistroM100.New(); }
    TRegistroM200* RegistroM200New() { return &m001_->RegistroM200; }
    TRegistroM205* RegistroM205New() { return m001_->RegistroM200.RegistroM205.New(); }
    TRegistroM210* RegistroM210New() { return m001_->RegistroM200.RegistroM210.New(); }
    TRegistroM300* RegistroM300New() { return m001_->RegistroM300.New(); }
    TRegistroM350* RegistroM350New() { return &m001_->RegistroM350; }
    TRegistroM400* RegistroM400New() { return m001_->RegistroM400.New(); }
    TRegistroM500* RegistroM500New() { return m001_->RegistroM500.New(); }
    TRegistroM600* RegistroM600New() { return &m001_->RegistroM600; }
    TRegistroM605* RegistroM605New() { return m001_->RegistroM600.RegistroM605.New(); }
    TRegistroM610* RegistroM610New() { return m001_->RegistroM600.RegistroM610.New(); }
    TRegistroM700* RegistroM700New() { return m001_->RegistroM700.New(); }
    TRegistroM800* RegistroM800New() { return m001_->RegistroM800.New(); }
    // Under the last parent: raise EFxSPEDPisCofinsException when it is missing.
    TRegistroM105* RegistroM105New();
    TRegistroM110* RegistroM110New();
    TRegistroM115* RegistroM115New();
    TRegistroM211* RegistroM211New();
    TRegistroM215* RegistroM215New();
    TRegistroM220* RegistroM220New();
    TRegistroM225* RegistroM225New();
    TRegistroM230* RegistroM230New();
    TRegistroM410* RegistroM410New();
    TRegistroM505* RegistroM505New();
    TRegistroM510* RegistroM510New();
    TRegistroM515* RegistroM515New();
    TRegistroM611* RegistroM611New();
    TRegistroM615* RegistroM615New();
    TRegistroM620* RegistroM620New();
    TRegistroM625* RegistroM625New();
    TRegistroM630* RegistroM630New();
    TRegistroM810* RegistroM810New();

    QList<QPair<QString, int>> Contagens() const override;

protected:
    // With data: the PIS half (M200 always), M350 when there is a payroll, the revenues not
    // subject to PIS, then the COFINS half (M600 always).
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    template <class Lista>
    auto& Ultimo(Lista& lista, const char* filho, const char* pai) const;
    // The last M210 (M610) of a half, raising for `filho` under `pai` when there is none.
    template <int Metade>
    auto& UltimaContribuicao(const char* filho, const char* pai);
    // One half, 0 PIS/Pasep or 1 COFINS, by the table of what differs between them.
    template <int Metade>
    void WriteApuracao(TRegistroM001& m001, bool cooperativa, bool ajustesDaBase);
    template <int Metade>
    void WriteReceitas(TRegistroM001& m001);

    std::unique_ptr<TRegistroM001> m001_;
};

}  // namespace tools::sped::efdcontrib
