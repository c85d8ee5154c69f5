#pragma once

#include "dfe/nfe/core/danfe_report.h"

// The NF-e DANFE class: the options of the full DANFE layouts (receipt stub, invoice and
// duplicates, detail groups of special products, approximate taxes, label mode, tax-reform
// layout) and the item and additional-data texts built from them.

namespace dfe::nfe {

enum class TDetVeiculo {
    dv_tpOp,
    dv_chassi,
    dv_cCor,
    dv_xCor,
    dv_pot,
    dv_cilin,
    dv_pesoL,
    dv_pesoB,
    dv_nSerie,
    dv_tpComb,
    dv_nMotor,
    dv_CMT,
    dv_dist,
    dv_anoMod,
    dv_anoFab,
    dv_tpPint,
    dv_tpVeic,
    dv_espVeic,
    dv_VIN,
    dv_condVeic,
    dv_cMod,
    dv_cCorDENATRAN,
    dv_lota,
    dv_tpRest
};
enum class TDetMedicamento { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
enum class TDetArmamento { da_tpArma, da_nSerie, da_nCano, da_descr };
enum class TDetCombustivel {
    dc_cProdANP,
    dc_CODIF,
    dc_qTemp,
    dc_UFCons,
    dc_CIDE,
    dc_qBCProd,
    dc_vAliqProd,
    dc_vCIDE
};
enum class TDetRastro { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };

class TFxNFeDANFEClass : public TFxDFeDANFeReport {
public:
    TFxNFeDANFEClass();

    QString NomeClasse() const override { return QStringLiteral("TFxNFeDANFEClass"); }

    TImprimirUnidQtdeValor ImprimeValor = TImprimirUnidQtdeValor::iuComercial;
    bool ImprimeDescPorPercentual = false;
    bool ImprimeDetalhamentoEspecifico = true;
    TImprimeDescAcrescItem ImprimeDescAcrescItem = TImprimeDescAcrescItem::idaiSempre;
    TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
    TPosReciboLayout PosCanhotoLayout = TPosReciboLayout::prlPadrao;
    bool ExibeResumoCanhoto = true;
    QString TextoResumoCanhoto;
    bool ExibeCampoFatura = true;
    bool ExibeDadosISSQN = false;
    bool ExibeDadosDocReferenciados = true;
    bool ExibeDadosInscricaoSuframa = true;
    TConjunto<TDetVeiculo> DetVeiculos;
    TConjunto<TDetMedicamento> DetMedicamentos;
    TConjunto<TDetArmamento> DetArmamentos;
    TConjunto<TDetCombustivel> DetCombustiveis;
    TConjunto<TDetRastro> DetRastros;
    TPercentualTributos TributosPercentual() const { return tributosPercentual_; }
    // Anything but ptPersonalizado zeroes the fixed percentage.
    void SetTributosPercentual(TPercentualTributos value);
    double TributosPercentualPersonalizado() const { return percentualPersonalizado_; }
    // Kept only while the base is ptPersonalizado.
    void SetTributosPercentualPersonalizado(double value);
    bool ExpandirDadosAdicionaisAuto = false;
    TInformacoesDePagamento ExibeCampoDePagamento = TInformacoesDePagamento::eipNunca;
    bool Etiqueta = false;
    bool FormatarNumeroDocumento = true;
    bool ExibeCampoDuplicata = true;
    bool LogoemCima = false;

    // ---- item texts ----
    QString ManterinfAdProd(const TNFe& nfe, int inItem) const override;
    virtual QString ManterVeiculos(const TNFe& nfe, int inItem) const;
    virtual QString ManterMedicamentos(const TNFe& nfe, int inItem) const;
    virtual QString ManterArma(const TNFe& nfe, int inItem) const;
    virtual QString ManterCombustivel(const TNFe& nfe, int inItem) const;
    virtual QString ManterRastro(const TNFe& nfe, int inItem) const;
    // The item discount, or with ImprimeDescPorPercentual its percentage of quantity times
    // unit value.
    virtual double ManterVDesc(Currency dvDesc, double dVUnCom, double dQCom) const;
    virtual QString ManterDocreferenciados(const TNFe& nfe) const;
    virtual QString ManterContingencia(const TNFe& nfe) const;
    virtual double ManterVTribPerc(double dVTotTrib, double dVProd, double dVNF) const;
    virtual QString ManterValAprox(const TNFe& nfe, int inItem) const;
    bool ManterColunaDesconto(double value) const;

    // ---- additional data ----
    QString ManterSuframa(const TNFe& nfe) const;
    QString ManterPagamentos(const TNFe& nfe) const;
    // Protocol, SUFRAMA, payments, references, fiscal texts and observations, processes,
    // taxpayer observations, complementary information and contingency, with every line-break
    // character turned into CR LF.
    QString ManterInformacoesDadosAdicionais(const TNFe& nfe) const;

    // The note number as the prints show it: "000.001.234", or plain digits when
    // FormatarNumeroDocumento is off.
    QString NumeroDocumentoImpresso(int numero) const;

private:
    TPercentualTributos tributosPercentual_ = TPercentualTributos::ptValorProdutos;
    double percentualPersonalizado_ = 0;
};

}  // namespace dfe::nfe
