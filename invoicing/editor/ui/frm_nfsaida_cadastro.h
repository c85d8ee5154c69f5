#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "invoicing/editor/store/edicao_nfsaida.h"
#include "invoicing/editor/store/listas_nfsaida.h"
#include "invoicing/editor/ui/editor_linha_nfsaida.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class TGradeDados;
}
namespace registrations {
class TfraSeletorCliente;
class TfraSeletorTransportadora;
}  // namespace registrations

namespace invoicing {

// "Emissão de Nota Fiscal": the tab in which a user writes one outgoing note over its drafts
// (TEdicaoNFSaida): the header with its places and computed totals, the lines, the coupons
// carried in, the references, the billing (duplicates, cards, cheques), transport, import and
// export data, the texts and the payments. The header's screen rules follow finality,
// destination and payment; Save checks the note and stores it once; after an unknown outcome
// "Salvar" stays disabled for good.
class TfrmNFSaidaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    // A new note (`Novo`: today's date, number 0) or the stored note (`Serie`, `Numero`); a
    // stored note that is gone raises "A Nota de Saída selecionada não está disponível.".
    TfrmNFSaidaCadastro(QWidget* AOwner, bool Novo, int Numero, int Serie,
                        const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmNFSaidaCadastro() override;

    TEdicaoNFSaida& Edicao() { return *FEdicao; }
    bool CadNovo() const { return FEdicao->CadNovo(); }
    bool HouveCadastro() const { return FEdicao->HouveCadastro(); }

    // The save: no value while the item editor is open; the number when stored. Refusals and
    // database errors are raised; an unknown outcome disables "Salvar" and is raised too.
    std::optional<int> Gravar();
    // Runs when the note was stored (the list reloads on the number); by default the tab closes.
    void DefinirAoGravar(std::function<void(int Numero)> AoGravar) {
        FAoGravar = std::move(AoGravar);
    }

    void CalcularNotaFiscal();
    // The destination from the client's and the places' states; "Decl. Importação" and
    // "Exportação" only for a client abroad.
    void ValidarCliente(const QString& Codigo);
    // A new note whose chosen client is a person gets "Venda a Consumidor Final" ticked.
    void ConsumidorFinalDoCliente();
    void AbrirEditorItem(bool Novo);
    void FecharEditorItem(bool AlterouItemExistente);
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;
    void AtualizarAoAtivarAba() override;
    void AtualizarSeletorCliente();

    // The screen state of the header's values (enabling, visible tabs, labels).
    void AplicarRegras();
    // The grids shown again after their tables changed, with the line counter and the totals.
    void ExibirGrades();

    // The commands of the tabs.
    void NovoItemClick();
    void EditarItemClick();
    void RemoverItemClick();
    void AdicionarCupomClick();
    void RemoverCupomClick();
    void AdicionarReferenciaClick();
    void RemoverReferenciaClick();
    void GerarDuplicatasClick();
    void LimparDuplicatasClick();
    void ProcessarCartaoClick();
    void LimparCartaoClick();
    void RemoverCartaoClick();
    void AdicionarPagamentoClick();
    void RemoverPagamentoClick();

    // What a test or the program hands in: the day of a new note, the embedded item editor
    // (created over this tab for a new or the current line; by default the item editor), the
    // reference search (model, sales return, complementary, return to a supplier), the coupon
    // search and the return chooser.
    static void DefinirHoje(std::function<QDate()> Hoje);
    using TCriarEditorItem =
        std::function<framework::TfrmBasicaCadastroAba*(TfrmNFSaidaCadastro& Nota, bool Novo)>;
    static void DefinirEditorItem(TCriarEditorItem Criar);
    struct TReferenciaEscolhida {
        QString Chave, UF;
        int Numero = 0, Serie = 0;
    };
    using TProcurarReferencia = std::function<TReferenciaEscolhida(
        const QString& Modelo, bool Devolucao, bool Complementar, bool Fornecedor)>;
    static void DefinirProcuraReferencia(TProcurarReferencia Procurar);
    static void DefinirProcuraCupom(std::function<std::vector<TCupomReferencia>()> Procurar);
    static void DefinirEscolhaDevolucao(TEdicaoNFSaida::TEscolhaItensDevolucao Escolher);

    QTabWidget* pgPrincipal = nullptr;
    QWidget* tbsDadosNota = nullptr;
    QWidget* tbsProdutos = nullptr;
    QWidget* tbsCupons = nullptr;
    QWidget* tbsReferenciadas = nullptr;
    QWidget* tbsCobranca = nullptr;
    QWidget* tbsCartao = nullptr;
    QWidget* tbsCheque = nullptr;
    QWidget* tbsTransportadora = nullptr;
    QWidget* tbsImportacao = nullptr;
    QWidget* tbsExportacao = nullptr;
    QWidget* tbsInfComplementares = nullptr;
    QWidget* tbsPagamento = nullptr;
    QTabWidget* pgNota = nullptr;
    QTabWidget* pgReferencias = nullptr;

    QButtonGroup* rgTipo = nullptr;
    QButtonGroup* rgFinalidade = nullptr;
    QButtonGroup* rgTipoEmissao = nullptr;
    QGroupBox* grpTipoEmissao = nullptr;
    QGroupBox* grpNota = nullptr;
    QLineEdit* edEmissao = nullptr;
    QLineEdit* edSaida = nullptr;
    QLineEdit* edHora = nullptr;
    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edSerie = nullptr;
    QComboBox* cbNatureza = nullptr;
    QLabel* lbContingenciaDataHora = nullptr;
    QLineEdit* edContingenciaDataHora = nullptr;
    QLabel* lbContingenciaJustificativa = nullptr;
    QLineEdit* edContingenciaJustificativa = nullptr;
    QLineEdit* edChave = nullptr;
    QComboBox* cbVendedor = nullptr;
    QCheckBox* chkAPrazo = nullptr;
    QCheckBox* chkInserirCaixa = nullptr;
    QCheckBox* chkConsumidorFinal = nullptr;
    QComboBox* cbDestino = nullptr;
    QComboBox* cbPresenca = nullptr;
    QComboBox* cbEntregaUF = nullptr;
    QComboBox* cbEntregaCidade = nullptr;
    QComboBox* cbRetiradaUF = nullptr;
    QComboBox* cbRetiradaCidade = nullptr;
    QGroupBox* grpImposto = nullptr;
    QLineEdit* edIRRF = nullptr;
    QLineEdit* edTotalNota = nullptr;

    platform::ui::TGradeDados* grdItens = nullptr;
    QLabel* lbContadorItens = nullptr;
    QPushButton* btNovoItem = nullptr;
    QPushButton* btEditarItem = nullptr;
    QPushButton* btRemoverItem = nullptr;

    platform::ui::TGradeDados* grdCupons = nullptr;
    QPushButton* btAdicionarCupom = nullptr;
    QPushButton* btRemoverCupom = nullptr;
    QLabel* lbOrientacaoCupom = nullptr;
    QProgressBar* pbCupons = nullptr;

    QLabel* lbRestricaoReferencia = nullptr;
    QPushButton* btAdicionarReferencia = nullptr;
    QPushButton* btRemoverReferencia = nullptr;
    QWidget* tbsEletronica = nullptr;
    QWidget* tbsManual = nullptr;
    platform::ui::TGradeDados* grdReferenciadas = nullptr;
    platform::ui::TGradeDados* grdManuais = nullptr;

    platform::ui::TGradeDados* grdDuplicatas = nullptr;
    QComboBox* cbParcelamento = nullptr;
    QPushButton* btGerarDuplicatas = nullptr;
    QPushButton* btLimparDuplicatas = nullptr;
    QLabel* lbTotalNotaCobranca = nullptr;
    QLabel* lbTotalDuplicatas = nullptr;

    QLineEdit* edCartaoParcelas = nullptr;
    QLineEdit* edCartaoIntervalo = nullptr;
    QLineEdit* edCartaoAutorizacao = nullptr;
    QLineEdit* edCartaoNSU = nullptr;
    QComboBox* cbCartaoBandeira = nullptr;
    QPushButton* btProcessarCartao = nullptr;
    QPushButton* btLimparCartao = nullptr;
    QPushButton* btRemoverCartao = nullptr;
    platform::ui::TGradeDados* grdCartao = nullptr;
    platform::ui::TGradeDados* grdCheques = nullptr;

    QButtonGroup* rgFrete = nullptr;
    registrations::TfraSeletorTransportadora* SeletorTransportadora = nullptr;
    platform::ui::TGradeDados* grdAdicoes = nullptr;
    QPushButton* btRemoverAdicao = nullptr;
    QComboBox* cbMensagem = nullptr;
    QPlainTextEdit* edComplemento = nullptr;
    QPlainTextEdit* edObservacao = nullptr;
    platform::ui::TGradeDados* grdAutorizados = nullptr;
    QPushButton* btRemoverAutorizado = nullptr;
    QPushButton* btRemoverCheque = nullptr;

    // The typed rows of the grids (below each grid).
    TEditorLinhaNFSaida* edlDuplicatas = nullptr;
    TEditorLinhaNFSaida* edlCartao = nullptr;
    TEditorLinhaNFSaida* edlCheques = nullptr;
    TEditorLinhaNFSaida* edlReferenciadas = nullptr;
    TEditorLinhaNFSaida* edlManuais = nullptr;
    TEditorLinhaNFSaida* edlAdicoes = nullptr;
    TEditorLinhaNFSaida* edlAutorizados = nullptr;

    // The CFOPs offered to the lines: those of the note's type for its destination.
    const std::vector<TOpcaoNFSaida>& CFOPs() const { return FCFOPs; }
    void CarregarCFOPs();

    QComboBox* cbFormaPagamento = nullptr;
    QLineEdit* edValorPagamento = nullptr;
    QLabel* lbTotalNotaPagamento = nullptr;
    QLabel* lbDiferenca = nullptr;
    QPushButton* btAdicionarPagamento = nullptr;
    QPushButton* btRemoverPagamento = nullptr;
    platform::ui::TGradeDados* grdPagamentos = nullptr;

protected:
    // Insert on the lines' grid adds a line, as the "Novo" button does.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void MontarTela();
    QWidget* MontarDadosNota();
    QWidget* MontarLocal(const QString& Prefixo, QComboBox*& UF, QComboBox*& Cidade);
    void MontarAbasSecundarias();
    void CarregarListas();
    void CarregarNaturezas();
    void CarregarCidades(const QString& Prefixo, QComboBox* Cidade);
    void ExibirCabecalho();
    void ExibirTotais();
    void AtualizarRestricoesReferencia();
    void DefinirCabecalho(const QString& Coluna, const QVariant& Valor);
    QString TextoCabecalho(const QString& Coluna) const;
    void CampoTexto(QLineEdit* Editor, const QString& Coluna, bool Maiusculo = false);
    void CampoData(QLineEdit* Editor, const QString& Coluna);
    void CampoCombo(QComboBox* Combo, const QString& Coluna);
    void TipoAlterado();
    void FinalidadeAlterada();
    void APrazoAlterado();
    void InserirCaixaAlterado();
    void TipoEmissaoAlterado();
    void LocalUFAlterada(const QString& Prefixo);
    void Salvar();
    void MostrarAba(TAbaNFSaida Aba, const QString& Campo);
    TEditorLinhaNFSaida* EditorLinha(TDetalheNFSaida Detalhe, platform::ui::TGradeDados* Grade,
                                     const QVector<TEditorLinhaNFSaida::TCampo>& Campos,
                                     const QString& TextoIncluir, QWidget* Pai);
    void RemoverAdicaoClick();
    void RemoverLinhaClick(TDetalheNFSaida Detalhe);

    QString FDefinicao;
    std::unique_ptr<TEdicaoNFSaida> FEdicao;
    bool FCarregando = false;
    bool FMostrou = false;
    int FSerieNaturezas = -1;
    QString FTipoNaturezas;
    QString FUFEntrega, FUFRetirada;
    QString FUFCliente;  // the client's state, read when the client changes
    std::vector<TOpcaoNFSaida> FParcelamentos;
    std::vector<TOpcaoNFSaida> FCFOPs;
    platform::db::MemoryTable FTransportadoras;
    framework::TfrmBasicaCadastroAba* FEditorDetalhe = nullptr;
    QWidget* FFocoAntesDoEditor = nullptr;
    QWidget* FPainelEditor = nullptr;
    int FUltimoCFOP = 0;
    std::function<void(int)> FAoGravar;
    struct TCampoCabecalho {
        QWidget* Editor;
        QString Coluna;
        std::function<void()> Exibir;
    };
    QVector<TCampoCabecalho> FCampos;
};

inline const QString kDescricaoEmissaoNF = QStringLiteral("Emissão de Nota Fiscal");

}  // namespace invoicing
