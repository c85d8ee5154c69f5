#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"

// Block I of the EFD Contribuições file, for financial and similar institutions: per
// establishment (I010) the revenues by situation (I100) with their deductions (I200),
// complements (I300) and processes; written in passes like blocks A and C.
namespace tools::sped::efdcontrib {

using tools::sped::efd::TListaRegistros;

using TRegistroI199 = TRegistroProcesso;
using TRegistroI299 = TRegistroProcesso;
using TRegistroI399 = TRegistroProcesso;
struct TRegistroI300 {
    QString COD_COMP;
    double DET_VALOR = 0;
    QString COD_CTA, INFO_COMPL;
    TListaRegistros<TRegistroI399> RegistroI399;
};
struct TRegistroI200 {
    QString NUM_CAMPO, COD_DET;
    double DET_VALOR = 0;
    QString COD_CTA, INFO_COMPL;
    TListaRegistros<TRegistroI299> RegistroI299;
    TListaRegistros<TRegistroI300> RegistroI300;
};
struct TRegistroI100 {
    double VL_REC = 0;
    TFxCstPisCofins CST_PIS_COFINS = stpiscofinsOperTribuComAliqBasica;
    double VL_TOT_DED_GER = 0, VL_TOT_DED_ESP = 0, VL_BC_PIS = 0, ALIQ_PIS = 0, VL_PIS = 0,
           VL_BC_COFINS = 0, ALIQ_COFINS = 0, VL_COFINS = 0;
    QString INFO_COMPL;
    TListaRegistros<TRegistroI199> RegistroI199;
    TListaRegistros<TRegistroI200> RegistroI200;
};
struct TRegistroI010 {
    QString CNPJ;
    int IND_ATIV = 0;
    QString INFO_COMPL;
    TListaRegistros<TRegistroI100> RegistroI100;
};

class TBloco_I : public TBlocoEpc {
public:
    TBloco_I() : TBlocoEpc(QChar('I')) { CriaRegistrosDoBloco(); }

    TOpenBlocos* RegistroI001New() { return &Abertura(); }
    TRegistroI010* RegistroI010New() { return i010_->New(); }
    // Under the last record of each ancestor level: raise EFxSPEDPisCofinsException when one
    // is missing, creating nothing.
    TRegistroI100* RegistroI100New();
    TRegistroI199* RegistroI199New();
    TRegistroI200* RegistroI200New();
    TRegistroI299* RegistroI299New();
    TRegistroI300* RegistroI300New();
    TRegistroI399* RegistroI399New();

    TListaRegistros<TRegistroI010>& RegistroI010() const { return *i010_; }
    QList<QPair<QString, int>> Contagens() const override;

protected:
    // As block A: the new establishments or the new I100 of the last one; the I100, I300 and
    // I399 lists are freed once written.
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    TRegistroI100& UltimoI100(const char* filho) const;
    TRegistroI200& UltimoI200(const char* filho) const;
    void WriteRegistroI100(TRegistroI010& i010);

    std::unique_ptr<TListaRegistros<TRegistroI010>> i010_;
    int i010Escritos_ = 0;
};

}  // namespace tools::sped::efdcontrib
