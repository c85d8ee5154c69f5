#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/report/core/fx_dfe_report.h"
#include "platform/base/currency.h"

class QIODevice;

// The DANFE report base: the print component the NF-e component and its document list link
// (without owning it) and through which documents, events and voidings are printed or written
// as PDF. It carries the print settings of every fiscal print, the options all DANFE layouts
// share and the text composition they print; the print operations raise "not implemented"
// here and are given their bodies by the DANFE component of the printing area.

namespace dfe {
class TFxDFe;
}

namespace dfe::nfe {

class TFxNFe;
class TNFe;
using platform::base::Currency;

enum class TLeiauteDANFE { ldPadrao, ldReformaTributaria };
enum class TpcnTributos { trbNenhum, trbNormal, trbSeparadamente };
enum class TinfAdcProd { infNenhum, infDescricao, infSeparadamente };
enum class TValorLiquido { TVLFrete, TVLDesconto, TVLOutros, TVLSeguros };

// A set of members of a small enumeration.
template <typename E>
class TConjunto {
public:
    TConjunto() = default;
    TConjunto(std::initializer_list<E> membros) {
        for (E m : membros) {
            Incluir(m);
        }
    }
    bool Contem(E m) const { return (bits_ >> static_cast<int>(m)) & 1u; }
    void Incluir(E m) { bits_ |= std::uint64_t{1} << static_cast<int>(m); }
    void Excluir(E m) { bits_ &= ~(std::uint64_t{1} << static_cast<int>(m)); }
    bool Vazio() const { return bits_ == 0; }
    bool operator==(const TConjunto&) const = default;

private:
    std::uint64_t bits_ = 0;
};
using TValorLiquidoFlag = TConjunto<TValorLiquido>;

class TFxDFeDANFeReport : public TFxDFeReport {
public:
    TFxDFeDANFeReport() = default;
    // Going away unlinks it from the component that links it.
    ~TFxDFeDANFeReport() override;

    // The linked NF-e component. Setting it links both ways (the old component loses its
    // link); a component of another kind is refused.
    TFxNFe* FxNFe() const { return fxNFe_; }
    void SetFxNFe(TFxDFe* value);

    TFxTipoImpressao TipoDANFE() const { return tipoDANFE_; }
    virtual void SetTipoDANFE(TFxTipoImpressao value);
    bool QuebraLinhaEmDetalhamentos = true;
    bool ImprimeTotalLiquido = false;
    TpcnTributos ImprimeTributos = TpcnTributos::trbNormal;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool ExibeTotalTributosItem = false;
    TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infDescricao;
    bool ImprimeCodigoEan = false;
    bool ImprimeCodigoProduto = true;
    bool ImprimeInfContr = true;
    bool ImprimeNomeFantasia = false;
    bool ImprimeXPedNItemPed = false;

    // True only while ImprimirDANFECancelado runs.
    bool Cancelada = false;
    // Printed instead of the note's own authorisation protocol when set.
    QString Protocolo;
    TLeiauteDANFE LeiauteDANFE = TLeiauteDANFE::ldPadrao;

    // Added to a document's index in IndexImpressaoIndividual by the individual PDF: report
    // classes that count their documents from 1 answer 1.
    virtual int DeslocamentoIndiceImpressao() const { return 0; }
    // The class name the not-implemented messages give.
    virtual QString NomeClasse() const { return QStringLiteral("TFxDFeDANFeReport"); }

    // A null document prints every document of the linked component's list.
    virtual void ImprimirDANFE(TNFe* nfe = nullptr);
    // Sets Cancelada, prints, and clears it again, also when the print fails.
    virtual void ImprimirDANFECancelado(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumido(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEPDF(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEPDF(QIODevice& stream, TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(QIODevice& stream, TNFe* nfe = nullptr);
    // The events of the component's event batch, each with its loaded document when one
    // matches its key.
    virtual void ImprimirEVENTO(TNFe* nfe = nullptr);
    virtual void ImprimirEVENTOPDF(TNFe* nfe = nullptr);
    virtual void ImprimirEVENTOPDF(QIODevice& stream, TNFe* nfe = nullptr);
    // The voiding held by the component.
    virtual void ImprimirINUTILIZACAO(TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(QIODevice& stream, TNFe* nfe = nullptr);
    virtual void ImprimirCupomVerde(const QString& qrCode, const QString& msgRodape,
                                    TNFe* nfe = nullptr);

    // With a linked component holding notes: the separated folder of the note at
    // IndexImpressaoIndividual, by the component's file settings.
    QString GetSeparadorPathPDF(const QString& aInitialPath) const override;

    // ---- text composition ----
    // "|" unless the linked component's web-service settings name another character.
    QString CaractereQuebraDeLinha() const;
    virtual QString SeparadorDetalhamentos() const;
    virtual QString ManterCodigo(const QString& scEAN, const QString& scProd) const;
    virtual QString ManterCodigoXProd(const QString& scProd, const QString& sXProd) const;
    virtual QString ManterNomeImpresso(const QString& sXNome, const QString& sXFant) const;
    virtual QString ManterUnidades(const QString& sUCom, const QString& sUTrib) const;
    virtual QString ManterQuantidades(double dQCom, double dQTrib = 0) const;
    virtual QString ManterValoresUnitarios(double dVCom, double dVTrib = 0) const;
    virtual QString ManterInfAdFisco(const TNFe& nfe) const;
    virtual QString TrataDocumento(const QString& sCNPJCPF) const;
    virtual QString ManterinfAdProd(const TNFe& nfe, int inItem) const;
    virtual QString ManterXPedNItemPed(const TNFe& nfe, int inItem) const;
    virtual QString ManterInfCompl(const TNFe& nfe) const;
    virtual QString ManterInfContr(const TNFe& nfe) const;
    virtual QString ManterObsFisco(const TNFe& nfe) const;
    virtual QString ManterProcreferenciado(const TNFe& nfe) const;
    virtual QString ManterVprod(double dVProd, double dvDesc) const;
    virtual QString ManterCst(TCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const;
    virtual QString ManterdvTotTrib(double dvTotTrib) const;
    // The item's description, additional information and order data.
    QString ManterXProd(const TNFe& nfe, int inItem) const;
    QString ManterProtocolo(const TNFe& nfe) const;

    // Item values (an index outside the list gives 0).
    Currency CalcularValorLiquidoItem(const TNFe& nfe, int item, TValorLiquidoFlag tipo) const;
    Currency CalcularValorLiquidoItem(const TNFe& nfe, int item) const;
    Currency CalcularValorDescontoItem(const TNFe& nfe, int item) const;
    Currency CalcularValorDescontoTotal(const TNFe& nfe) const;

protected:
    // EFxNFeException "<operation> não implementado em: <class>".
    [[noreturn]] void NaoImplementado(const char* operacao) const;

private:
    friend class TFxNFe;
    TFxNFe* fxNFe_ = nullptr;
    TFxTipoImpressao tipoDANFE_ = TFxTipoImpressao::tiRetrato;
};

// Money as the prints write it: ",0.00", comma decimals and full-stop thousands.
QString FormatarMoedaDANFE(double valor);
QString FormatarMoedaDANFE(Currency valor);
// A CPF (11 digits) or CNPJ (14 characters) with its punctuation; any other length as it is.
QString FormatarCNPJouCPFDANFE(const QString& documento);

}  // namespace dfe::nfe
