#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/core/calculo_item_nfsaida.h"
#include "platform/base/erro.h"

namespace products {
class IModuloGTIN;
}

// The outgoing-note item editor apart from its widgets: one product line of a note's draft
// edited in place (the draft's item row in insert or edit state), filled from the chosen
// product and its fiscal class, its situation codes applied, its taxes recomputed after each
// change, the typed rates checked, the serial numbers and the grade counted into its quantity,
// and the save with its checks. Nothing is written to the database but the GTIN flag.
namespace invoicing {

class TRascunhoNFSaidaFireDAC;

// What the note editor tells about the recipient.
struct TDestinatarioItemNFSaida {
    QString TipoNota;  // NFS_TIPO: "E" entry, "S" exit
    QString UF;        // the recipient's state
    bool ConsumidorFinal = false;
    bool ContribuinteICMS = false;
};

enum class TTipoEmissaoNF { teDentroEstado, teForaEstado, teExterior };

// A refusal of the item editor in the system's words.
class EItemNFSaida : public platform::base::EErro {
public:
    using EErro::EErro;
};

struct TVarianteGrade {
    int Id = 0;
    QString Cor, Tamanho;
};

// The monophasic LPG panel ("RTC GLP") for the line's ANP code and classification.
struct TPainelMonoGLP {
    bool Visivel = false;    // the tab: ANP 210203001 with "620001" or "620006"
    bool Resultado = false;  // the own tax's preview: "620001"
    bool Retidos = false;    // the values withheld earlier and their confirmation: "620006"
    QString Titulo;
};

class TEdicaoItemNFSaida {
public:
    // The draft is not owned. A new item (`novo`) starts with the last CFOP used.
    TEdicaoItemNFSaida(TRascunhoNFSaidaFireDAC& rascunho, bool novo, int ultimoCFOP,
                       const TDestinatarioItemNFSaida& destinatario,
                       const QString& definicao = framework::kDefinicaoConexao);
    ~TEdicaoItemNFSaida();

    bool CadNovo() const { return FCadNovo; }
    bool HouveCadastro() const { return FHouveCadastro; }
    bool SimplesNacional() const { return FSimplesNacional; }
    bool MEI() const { return FMEI; }
    const QString& UFEmpresa() const { return FUFEmpresa; }
    // The company sells firearms (EMP_COMERCIALIZA_ARMAS_FOGO = "S"): "Nú. Série Arma" shows.
    bool ComercializaArmas() const { return FComercializaArmas; }
    TTipoEmissaoNF TipoEmissao() const;
    // Which tax tabs the line shows.
    bool PartilhaVisivel() const;
    bool IIVisivel() const;
    bool IPIDevolvidoVisivel() const;
    bool UtilizaNumSerie() const { return FUtilizaNumSerie; }
    bool UtilizaGrade() const { return FUtilizaGrade; }
    // Quantity and unit are typed only for a product with neither serial numbers nor a grade.
    bool QuantidadeEditavel() const { return !FUtilizaNumSerie && !FUtilizaGrade; }
    int UltimoCFOP() const { return FUltimoCFOP; }

    // A new line of the draft with the last CFOP; an interstate sale starts with the
    // destination's share and the recipient state's internal and poverty-fund rates.
    void IniciarNovoItem();
    // Edits the current line of the draft (edit mode).
    void EditarItem();

    // The chosen product: unit, rates, situations, price (the purchase price on an entry, the
    // sale price on a return entry), the CFOP for the operation (a return's from its origin),
    // the serial numbers chosen by `escolherSeries` (the quantity is their count), the
    // interstate defaults, then the fiscal class of the CFOP and the calculation.
    using TEscolhaSeries = std::function<bool(int produto, QStringList& numeros)>;
    void CarregarProduto(int produto, const TEscolhaSeries& escolherSeries = {});
    // The product of a typed code, barcode or description: an empty text is refused with
    // "Informe o Código do produto!", no match with "Código do Produto não encontrado!"; one
    // match is taken, several are offered to `escolher` (0: cancelled, which is "not found"
    // as well); an inactive product is refused with "O Produto digitado se encontra
    // desativado!". The product's number; refusals raise EItemNFSaida.
    using TEscolhaProduto = std::function<int(const std::vector<int>& codigos)>;
    static int ValidarProdutoDigitado(const QString& texto, const TEscolhaProduto& escolher);

    // The fiscal class of the line's product, CFOP and recipient state, then the calculation.
    void CFOPAlterado();
    // The effects of a situation code chosen (fields cleared or set), then the calculation.
    void CSTAlterado();
    void CSOSNAlterado();
    void IPIAlterado();
    void PISCOFINSAlterado(bool cofins);
    // Quantity, unit value or discount changed: total = quantity × unit value − discount.
    void QuantidadeOuValorAlterado();
    // The unit value from a typed total (nothing with quantity 0).
    void RecalcularUnitarioPeloTotal();
    void Recalcular(bool forcarRTC = false);

    // The refusal of a typed value of NFSI_P_FCP_UF_DEST, NFSI_P_ICMS_INTER,
    // NFSI_P_ICMS_INTER_PART or NFSI_P_ICMS_UF_DEST; empty when accepted.
    static QString ValidarValorDigitado(const QString& campo, double valor);

    // Fuels: the ANP code chosen. LPG (210203001) is consumed in the company's state, taxed
    // by the kilogram and is 100 % LPG; any other code clears the state and the gas shares.
    // The withheld values' confirmation is unticked.
    void ANPAlterado();
    // The monophasic LPG panel, the own tax's preview ("Base: ... CBS monofasica: ..."; refused
    // without LPG "620001" or without the emission date) and the label's text ("Calculo
    // pendente: " and why, when it cannot be computed).
    TPainelMonoGLP PainelMonoGLP() const;
    QString CalcularPreviaMonoProprio();
    QString ResultadoMonoGLP();
    // The confirmation of the values withheld earlier ("620006"); a change of the line's
    // quantities, values, taxable unit, classification or withheld values unticks it.
    void DefinirConfirmacaoMono(bool confirmado) { FConfirmacaoMono = confirmado; }
    bool ConfirmacaoMono() const { return FConfirmacaoMono; }
    void MonoAlterou() { FConfirmacaoMono = false; }

    // The grade: each variant a row of quantity 1; the line's quantity is the sum of its rows.
    void AdicionarGrade(const std::vector<TVarianteGrade>& variantes);
    void AlterarQuantidadeGrade(int grade, Currency quantidade);
    void RemoverGrade(int grade);
    Currency QuantidadeGrade() const;

    // The save: the classification required, the taxes recomputed (CST 90 and CSOSN 900 keep
    // the typed ICMS and only refresh the IBS/CBS), the GTIN checked (`informar` shows its
    // text), the row posted and the next line started in add mode. Refusals raise
    // EItemNFSaida or platform::db::DbError.
    // `recalcularNota` runs once the row is posted, before the next line starts.
    void Gravar(products::IModuloGTIN* modulo,
                const std::function<void(const QString&)>& informar = {},
                const std::function<void()>& recalcularNota = {});
    // The pending row and the grade and serial rows since the tab opened or last saved undone.
    void Cancelar();

private:
    void Definir(const char* campo, const QVariant& valor);
    QString Texto(const char* campo) const;
    Currency Moeda(const char* campo) const;
    bool EmEdicao() const;
    void PreencherInterestadual(bool somenteVazios);
    void ContarGrade();
    void MarcarPontos();

    TRascunhoNFSaidaFireDAC& FRascunho;
    QString FDefinicao;
    bool FCadNovo;
    bool FHouveCadastro = false;
    int FUltimoCFOP;
    TDestinatarioItemNFSaida FDestinatario;
    bool FSimplesNacional = false, FMEI = false;
    Currency FPercentualCreditoSN;
    QString FUFEmpresa;
    bool FAbateICMS = false, FCalcularDesonerado = false;
    bool FUtilizaNumSerie = false, FUtilizaGrade = false;
    bool FConfirmacaoMono = false;
    bool FComercializaArmas = false;
    int FPontoGrade = 0, FPontoSeries = 0;
    std::unique_ptr<TCalculoItemNFSaida> FCalculo;
};

}  // namespace invoicing
