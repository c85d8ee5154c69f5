#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"

// Block P of the EFD Contribuições file: the contribution on gross revenue (CPRB) per
// establishment and activity, and its consolidation for the period.
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

struct TRegistroP110 {
    QString NUM_CAMPO, COD_DET;
    Currency DET_VALOR;
    QString INF_COMPL;
};
struct TRegistroP199 {
    QString NUM_PROC, IND_PROC;
};
struct TRegistroP100 {
    TDateTime DT_INI = 0;
    TDateTime DT_FIM = 0;
    Currency VL_REC_TOT_EST;
    QString COD_ATIV_ECON;
    Currency VL_REC_ATIV_ESTAB, VL_EXC, VL_BC_CONT, ALIQ_CONT, VL_CONT_APU;
    QString COD_CTA, INFO_COMPL;
    TListaRegistros<TRegistroP110> RegistroP110;
    TListaRegistros<TRegistroP199> RegistroP199;
};
struct TRegistroP010 {
    QString CNPJ;
    TListaRegistros<TRegistroP100> RegistroP100;
};
struct TRegistroP210 {
    QString IND_AJ;
    Currency VL_AJ;
    QString COD_AJ, NUM_DOC, DESCR_AJ;
    TDateTime DT_REF = 0;
};
struct TRegistroP200 {
    QString PER_REF;
    Currency VL_TOT_CONT_APU, VL_TOT_AJ_REDUC, VL_TOT_AJ_ACRES, VL_TOT_CONT_DEV;
    QString COD_REC;
    TListaRegistros<TRegistroP210> RegistroP210;
};

class TBloco_P : public TBlocoEpc {
public:
    TBloco_P() : TBlocoEpc(QChar('P')) { CriaRegistrosDoBloco(); }

    TOpenBlocos* RegistroP001New() { return &Abertura(); }
    TRegistroP010* RegistroP010New() { return p010_->New(); }
    TRegistroP200* RegistroP200New() { return p200_->New(); }
    // Under the last P010 (and its last P100) or the last P200: raise
    // EFxSPEDPisCofinsException when there is no parent.
    TRegistroP100* RegistroP100New();
    TRegistroP110* RegistroP110New();
    TRegistroP199* RegistroP199New();
    TRegistroP210* RegistroP210New();

    TListaRegistros<TRegistroP010>& RegistroP010() const { return *p010_; }
    TListaRegistros<TRegistroP200>& RegistroP200() const { return *p200_; }

    // Nothing for a period from 2025, when the layout no longer has block P.
    void WriteAbertura() override;
    QList<QPair<QString, int>> Contagens() const override;

protected:
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    TRegistroP100& UltimoP100(const char* filho) const;

    std::unique_ptr<TListaRegistros<TRegistroP010>> p010_;
    std::unique_ptr<TListaRegistros<TRegistroP200>> p200_;
};

}  // namespace tools::sped::efdcontrib
