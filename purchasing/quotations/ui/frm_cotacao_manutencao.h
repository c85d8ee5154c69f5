#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "purchasing/quotations/ui/frm_cotacao_cadastro.h"
#include "purchasing/quotations/ui/frm_cotacao_digitacao.h"
#include "purchasing/quotations/ui/frm_cotacao_montar.h"
#include "purchasing/quotations/ui/frm_previa_impressao_cotacao.h"

#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace platform::ui {
class TEditorData;
}

namespace purchasing {

// "Cotações de preço" (TfrmCotacaoManutencao, menu btnCotacaoProduto): the quotations
// registered in a period, and from there every step of a quotation: new (by hand or from the
// purchase suggestion), edit, delete, the typing of the suppliers' prices, the three prints,
// the pivot of the prices, the spreadsheet for the suppliers and the purchase suggestion
// report.
class TfrmCotacaoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCotacaoManutencao(QWidget* parent = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmCotacaoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QPlainTextEdit* memoObservacao = nullptr;
    QAction* btnSugestaoCotacao = nullptr;
    QAction* btnExportarCotacaoExcel = nullptr;
    QAction* btnDigitacao = nullptr;
    QMenu* menuImpressao = nullptr;
    QAction* btnRelSugestaoCompra = nullptr;
    QAction* btnCotacaoDemonstrativo = nullptr;
    QAction* btnImprimirCotacao = nullptr;
    QAction* btnImprimirMapaPreco = nullptr;
    QAction* btnImprimirApuracaoFornecedor = nullptr;

    QDate Inicio() const { return FInicio; }
    QDate Fim() const { return FFim; }
    int CotacaoAtual() const;
    TfrmCotacaoCadastro* Ficha() const { return FFicha; }
    TfrmCotacaoDigitacao* Digitacao() const { return FDigitacao; }
    TfrmCotacaoMontar* Montagem() const { return FMontagem; }

    void FormCreate();
    void AtualizarLista();
    void AtualizarAcoes();
    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarListaClick();
    void btnSugestaoCotacaoClick();
    void btnDigitacaoClick();
    void btnCotacaoDemonstrativoClick();
    void btnImprimirCotacaoClick();
    void btnImprimirApuracaoFornecedorClick();
    void btnImprimirMapaPrecoClick();
    void btnRelSugestaoCompraClick();
    void btnExportarCotacaoExcelClick();
    void LimparFiltrosClick() override;
    // The period editors checked and applied ("Informe a data inicial.", "Informe a data
    // final.", "Data inicial deve ser menor ou igual à data final.").
    void AplicarPeriodo() override;
    // The register tabs' save steps as the list runs them.
    void SalvarFicha();
    void SalvarMontagem();
    void SalvarDigitacao();

    // The prints, the pivot, the suggestion report and the opening of the spreadsheet file;
    // tests replace them.
    static void DefinirImpressao(std::function<void(int, TFormatoRelatorioCotacao)> Exibir);
    static void DefinirDemonstrativo(std::function<void(int)> Exibir);
    static void DefinirRelatorioSugestao(std::function<void()> Abrir);
    static void DefinirAberturaPlanilha(std::function<void(const QString& Arquivo)> Abrir);
    // The file the spreadsheet of a quotation is written to.
    static QString ArquivoPlanilha(int Codigo);

protected:
    void ExibirPeriodoAplicado() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    void LocalizarGravada(int Codigo);
    // Opens a tab over the list: Abrir fills it (a failure drops it and goes on up), Salvar is
    // its save, and Aba points to it until it closes.
    template <class TAba>
    void AbrirAba(QPointer<TAba>& Aba, const std::function<void(TAba&)>& Abrir,
                  void (TfrmCotacaoManutencao::*Salvar)());
    // A stored tab's close: the list goes to the code it stored.
    template <class TAba>
    void EncerrarGravada(QPointer<TAba>& Aba);
    QString FDefinicao;
    QDate FInicio;
    QDate FFim;
    bool FAtualizando = false;
    QPointer<TfrmCotacaoCadastro> FFicha;
    QPointer<TfrmCotacaoDigitacao> FDigitacao;
    QPointer<TfrmCotacaoMontar> FMontagem;
};

namespace mensagens_lista_cotacao {
inline const QString kInformeInicial = QStringLiteral("Informe a data inicial.");
inline const QString kInformeFinal = QStringLiteral("Informe a data final.");
inline const QString kInicialMaior =
    QString::fromUtf8("Data inicial deve ser menor ou igual à data final.");
inline const QString kAtualizar = QStringLiteral("Deseja atualizar os dados?");
inline const QString kSomenteUm = QStringLiteral("Selecione somente um registro.");
inline const QString kExcluir =
    QString::fromUtf8("Deseja realmente excluir a cotação selecionada?");
inline const QString kCriada = QString::fromUtf8("Cotação criada com sucesso!");
inline const QString kExportar = QString::fromUtf8("Exportar a cotação %1 para o Excel?");
inline const QString kErroExcel =
    QString::fromUtf8("Ocorreu um erro durante a geração do arquivo Excel.\r\n%1");
}  // namespace mensagens_lista_cotacao

}  // namespace purchasing
