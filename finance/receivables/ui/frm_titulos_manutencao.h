#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace registrations {
class TLookupCodigo;
}
namespace platform::ui {
class TEditorData;
}
namespace framework {
class TfrmBasicaCadastroAba;
}
class QToolButton;
class QLineEdit;
class QLabel;
class QComboBox;
class QAction;

namespace finance {

struct TPainelFiltroTitulos;

// The list window of payable or receivable titles: the titles of the applied condition read
// in batches (every one when the grid or the quick search needs them), the quick search on
// the code, the party and the document, the default period, the reload that keeps a title
// in focus, and the filter panel's building steps. Each list keeps what its titles do
// differently: its columns, filter, commands and tabs.
class TfrmTitulosManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    // What the list says of its own.
    struct TLista {
        QString Titulo;            // the window's caption
        QString Exportacao;        // the grid export's title
        QString DicaBusca;         // the quick search's hint
        QString ColunaCodigo;      // the key column, searched as a whole number
        QString ColunaPessoa;      // the party's name, searched by part
        QString RotuloPessoa;      // its caption in the search
        QString ColunaDocumento;   // the document number, searched by part
        QString ColunaSituacao;    // "A" open, "L" settled, "C" cancelled
        QString ColunaVencimento;  // the due date
        int Lote = 0;              // the rows of a batch
        // A reload on no title stands on the focused one (payables) or on the first row.
        bool ManterFoco = false;
        QString MensagemPeriodo;  // the warning of a period given by half or backwards
    };

    ~TfrmTitulosManutencao() override;

    // The caption, the list's controller, the export, the quick search, the lookup lists,
    // the batch loading and the default period (the 30 days that end today).
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    QString OrientacaoFechamento() const override;
    // The lookup lists again, the filter choices and the titles, on the focused title.
    void AtualizarClick();
    virtual void NovoClick() = 0;
    virtual void EditarClick() = 0;
    virtual void ExcluirClick() = 0;
    virtual void AtualizarAcoes() = 0;
    virtual bool PodeFechar() const = 0;

    // Reloads with the stored condition, the quick search again, on the title (0: see
    // ManterFoco): the first batch, or every title when the grid's filter row, grouping or
    // order or the quick search needs them, or the title lies beyond the first batch. False
    // when the title is not in the list.
    bool RecarregarTitulos(qint64 Posicionar = 0);
    // The quick search over every title: a list loaded in batches is completed first.
    void ReaplicarBusca() override;
    qint64 CodigoTituloAtual() const;
    const QString& CondicaoAplicada() const { return FCondicao; }
    const QVariantMap& ParametrosAplicados() const { return FParametros; }
    // The settlement, reversal or bank-slip tab shown over the list, if any.
    framework::TfrmBasicaCadastroAba* OperacaoExibida() const { return FOperacao.data(); }

    QComboBox* cbSituacao = nullptr;
    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    registrations::TLookupCodigo* cbNatureza = nullptr;
    registrations::TLookupCodigo* cbTipoDocumento = nullptr;
    QLineEdit* edDocumento = nullptr;

protected:
    TfrmTitulosManutencao(QWidget* parent, const char* Nome, TLista Lista);

    // Abrir's own steps: the rights kept and the list's flows made (before the controller),
    // the lookup lists loaded and the default filter over Inicio..Fim applied.
    virtual void PrepararAbertura(framework::TPermissoesCadastroSimples Permissoes) = 0;
    virtual void CarregarListas() = 0;
    virtual void AplicarPeriodoPadrao(const QDate& Inicio, const QDate& Fim) = 0;
    // One batch of the condition after Marco (Limite 0: every title), with the calculated
    // columns; true when more titles follow.
    virtual bool LerLote(platform::db::MemoryTable& Lote, const QString& Condicao,
                         const QVariantMap& Parametros, int Limite, qint64& Marco) = 0;
    // The filter widened to every title.
    virtual void AplicarFiltroTodos() = 0;

    // The tab embedded over the list until Fechar; a tab that fails to show is deleted.
    void MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba, std::function<void()> Confirmar,
                         std::function<void()> Fechar);
    // The tab closed; with Recarregar the list reloaded on Titulo (a failure in the status
    // bar), otherwise the commands brought up to date.
    void FecharOperacao(bool Recarregar, qint64 Titulo);

    // The condition in force, the list reloaded on it; a failed load keeps the previous one.
    void AplicarCondicao(const QString& Condicao, const QVariantMap& Parametros);
    // After the window opens on Titulo (above 0): every title when the filter does not hold it.
    void PosicionarNoTitulo(qint64 Titulo);
    // The row's text colour: settled green, cancelled grey (Cancelados), due before Hoje red.
    QColor CorTitulo(int Posicao, bool Cancelados, const QDate& Hoje) const;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    // The filter panel's fields, the party's lookup among them.
    TPainelFiltroTitulos PainelFiltro() const;
    // "Aplicar" with the period checked first; "Limpar" empties the panel too.
    void AplicarFiltrosClick() override;
    void LimparFiltrosClick() override;

    // Building steps. The label of the filter in force, put above the grid.
    QLabel* MontarLegendaFiltro(const char* Nome);
    // The filter panel's texts and the party's lookup (and its search button, ProcuraPessoa
    // not empty) of each list.
    struct TTextosFiltro {
        const char* Nome = "";
        QStringList Situacoes;
        QStringList TiposData;
        QString Inicio, Fim, Pessoa, Documento;
        const char* NomePessoa = "";
        QString ProcuraPessoa;
        int LimiteDocumento = 0;
    };
    // The filter at the top of the filter panel; answers the party's lookup and its button.
    registrations::TLookupCodigo* MontarFiltro(const TTextosFiltro& Textos,
                                               QToolButton** Procura = nullptr);
    // The command runs on trigger; its errors reach the message service.
    template <class TJanela>
    void Ligar(QAction* Acao, void (TJanela::*Metodo)()) {
        LigarAcao(Acao, [this, Metodo] { (static_cast<TJanela*>(this)->*Metodo)(); });
    }

private:
    void LigarAcao(QAction* Acao, std::function<void()> Executar);
    // Loads the first batch (Inteira: every title) or appends the next; true when more follow.
    bool CarregarLote(bool Primeiro, bool Inteira);
    bool BuscaAtiva() const;

    const TLista FLista;
    QPointer<framework::TfrmBasicaCadastroAba> FOperacao;
    registrations::TLookupCodigo* FPessoa = nullptr;
    QString FCondicao;
    QVariantMap FParametros;
    qint64 FMarcoLista = 0;  // the last code of the batches loaded
};

}  // namespace finance
