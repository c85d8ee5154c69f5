#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"

// Block A of the EFD Contribuições file: per establishment (A010) the service documents (A100)
// with their complements, processes, imports and items; written in passes like block C.
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

struct TRegistroA110 {
    QString COD_INF, TXT_COMPL;
};
using TRegistroA111 = TRegistroProcesso;
struct TRegistroA120 {
    Currency VL_TOT_SERV, VL_BC_PIS, VL_PIS_IMP;
    TDateTime DT_PAG_PIS = 0;
    Currency VL_BC_COFINS, VL_COFINS_IMP;
    TDateTime DT_PAG_COFINS = 0;
    TFxLocalExecServico LOC_EXE_SERV = lesExecutPais;
};
struct TRegistroA170 {
    int NUM_ITEM = 0;
    QString COD_ITEM, DESCR_COMPL;
    Currency VL_ITEM, VL_DESC;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    TFxIndOrigCred IND_ORIG_CRED = opcMercadoInterno;
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA, COD_CCUS;
};
struct TRegistroA100 {
    TFxIndOper IND_OPER = itoContratado;
    TFxIndEmit IND_EMIT = iedfProprio;
    QString COD_PART;
    TFxCodSit COD_SIT = sdfRegular;
    QString SER, SUB, NUM_DOC, CHV_NFSE;
    TDateTime DT_DOC = 0;
    TDateTime DT_EXE_SERV = 0;
    Currency VL_DOC;
    TFxIndPgto IND_PGTO = tpVista;
    Currency VL_DESC, VL_BC_PIS, VL_PIS, VL_BC_COFINS, VL_COFINS, VL_PIS_RET, VL_COFINS_RET, VL_ISS;
    TListaRegistros<TRegistroA110> RegistroA110;
    TListaRegistros<TRegistroA111> RegistroA111;
    TListaRegistros<TRegistroA120> RegistroA120;
    TListaRegistros<TRegistroA170> RegistroA170;
};
struct TRegistroA010 {
    QString CNPJ;
    TListaRegistros<TRegistroA100> RegistroA100;
};

class TBloco_A : public TBlocoEpc {
public:
    TBloco_A() : TBlocoEpc(QChar('A')) { CriaRegistrosDoBloco(); }

    TOpenBlocos* RegistroA001New() { return &Abertura(); }
    TRegistroA010* RegistroA010New() { return a010_->New(); }
    // Under the last A010 (and its last A100): raise EFxSPEDPisCofinsException when a parent
    // is missing, creating nothing.
    TRegistroA100* RegistroA100New();
    TRegistroA110* RegistroA110New();
    TRegistroA111* RegistroA111New();
    TRegistroA120* RegistroA120New();
    TRegistroA170* RegistroA170New();

    TListaRegistros<TRegistroA010>& RegistroA010() const { return *a010_; }
    QList<QPair<QString, int>> Contagens() const override;

protected:
    // The establishments added since the last pass, or the new documents of the last one; the
    // documents of an establishment are freed once written. Without any establishment only the
    // opening line is there.
    void WriteRegistros() override;
    void CriaRegistrosDoBloco() override;

private:
    TRegistroA100& UltimoA100(const char* filho) const;
    void WriteRegistroA100(TRegistroA010& a010);

    std::unique_ptr<TListaRegistros<TRegistroA010>> a010_;
    int a010Escritos_ = 0;
};

}  // namespace tools::sped::efdcontrib
