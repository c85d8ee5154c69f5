#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "sales/deliveries/core/ordem_entrega.h"

#include <QColor>
#include <QPointer>
#include <functional>

class QAction;
class QGridLayout;
class QRadioButton;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace sales {

class TfrmOrdemEntregaCadastro;

// The list window of a sales document with delivery orders (orders, consignments): the list
// read in batches on the applied filters, several rows selectable, new and edit in the
// document's embedded tab, and the "Ordem de Entrega" drop-down of the focused document. The
// window lays out its columns, filters and commands with the building steps below and keeps
// what its document does differently.
class TfrmDocumentoVendaManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    struct TDocumento {
        QString Titulo;         // the window's caption and the grid export's title
        QString ColunaCodigo;   // the list's key column
        QString ColunaValor;    // the value column, shown "#,##0.00"
        int Lote = 0;           // the rows of a batch
        TOrigemEntrega Origem;  // whose delivery orders
    };

    ~TfrmDocumentoVendaManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbAbertos = nullptr;
    QRadioButton* rbFechados = nullptr;
    QRadioButton* rbCancelados = nullptr;
    QAction* btnOrdemEntrega = nullptr;
    QAction* Cad_OrdemEntrega_Inserir = nullptr;
    QAction* Cad_OrdemEntrega_Alterar = nullptr;
    QAction* Cad_OrdemEntrega_Cancelar = nullptr;
    QAction* Cad_OrdemEntrega_Finalizar = nullptr;
    QAction* Cad_OrdemEntrega_Imprimir = nullptr;
    QAction* Cad_OrdemEntrega_ImprimirRelacao = nullptr;
    QAction* Cad_ConfigOrdem = nullptr;

    const TOrdemEntregaDocumento& OrdemEntrega() const { return FOrdemEntrega; }

    // The filter choices and the first list; called by Abrir.
    virtual void FormCreate() = 0;
    // Reloads the first batch of the applied filters and loads the rest in the background; the
    // document in focus (or Foco) stays in focus, the whole list read at once when it lies
    // beyond.
    void AtualizarLista(int Foco = 0);
    // The commands of the focused row: new always, edit and cancel on an open one ("A"), the
    // window's own commands, and the delivery-order menu.
    void AtualizarAcoes();
    // "Novo" with the insert right; "Editar" on the focused row with at most one selected.
    void NovoDocumentoClick();
    void EditarDocumentoClick();
    void Cad_OrdemEntrega_InserirClick();
    void Cad_OrdemEntrega_AlterarClick();
    void Cad_OrdemEntrega_ImprimirClick();
    void Cad_OrdemEntrega_ImprimirRelacaoClick();
    // The numbers of the selected rows in the order the grid reports them.
    QVector<int> CodigosSelecionados() const;
    // The same, failing with TErro(Mensagem) when no row is selected.
    template <class TErro, class TTexto>
    QVector<int> CodigosSelecionadosOu(const TTexto& Mensagem) const {
        QVector<int> codigos = CodigosSelecionados();
        if (codigos.isEmpty())
            throw TErro(Mensagem);
        return codigos;
    }
    // The document's cancel ("Excluir"), and the delivery order's cancel, finish and settings:
    // each document does them its own way.
    virtual void cad_ExcluirExecute() = 0;
    virtual void Cad_OrdemEntrega_CancelarClick() = 0;
    virtual void Cad_OrdemEntrega_FinalizarClick() = 0;
    virtual void Cad_ConfigOrdemClick() = 0;

protected:
    TfrmDocumentoVendaManutencao(QWidget* parent, const QString& Definicao, TDocumento Documento);

    // The states AtualizarAcoes gives the window's own commands: no tab over the list, a
    // focused row, an open one the user may edit.
    struct TEstadoComandos {
        bool Lista = false;
        bool Linha = false;
        bool Editar = false;
    };
    virtual void AtualizarComandos(const TEstadoComandos& Estado) { (void)Estado; }
    // The window's own commands AtualizarAcoes enables on an open row the user may edit
    // (Edicao) and on any focused row with no tab over the list (Linha).
    void DefinirComandosDaLinha(QList<QAction*> Edicao, QList<QAction*> Linha);
    // One batch of the applied filters after Marco (Limite 0: every row); true when more rows
    // may follow.
    virtual bool LerLote(platform::db::MemoryTable& Lote, int Limite, int& Marco) = 0;
    // The document's tab on the number (0: a new one), through AbrirFicha.
    virtual void AbrirDocumento(int Codigo) = 0;
    // What the delivery order's "Imprimir" and the delivery list open instead of the preview
    // and report tabs of the document's kind (tests replace them).
    struct TAberturasEntrega {
        std::function<void(qint64 Ordem)> OrdemEntrega;
        std::function<void()> RelacaoEntregas;
    };
    virtual TAberturasEntrega AberturasEntrega() const = 0;

    // What a window kind opens instead of its dialogs and tabs, one set per kind (tests
    // replace them).
    template <class TAberturas>
    static TAberturas& AberturasDoTipo() {
        static TAberturas a;
        return a;
    }

    // Building steps. The filter panel in a grid with "Data Entrada :" and both dates on its
    // first row.
    QGridLayout* MontarFiltroPeriodo(const QString& Nome);
    // "Selecione o Cliente :" and its lookup on the grid's row.
    registrations::TLookupCodigo* MontarFiltroCliente(QGridLayout* Grade, int Linha,
                                                      const QString& Nome);
    // The situation choices ("Abertos" chosen) on the grid's row; the panel goes above the
    // list's own filters.
    void ConcluirFiltro(QGridLayout* Grade, int LinhaSituacoes);
    // A command of the toolbar's kind (disabled unless Ativa), and a drop-down button of the
    // toolbar with its items.
    QAction* CriarAcao(const char* Nome, const QString& Texto, const QString& Dica = {},
                       bool Ativa = false);
    QAction* AcrescentarMenu(const char* Nome, const QString& Texto, const QString& Dica,
                             const QList<QAction*>& Itens);
    // The command runs on trigger; its errors close the wait window and reach the message
    // service, and the list is then not reloaded.
    template <class TJanela>
    void Ligar(QAction* Acao, void (TJanela::*Metodo)()) {
        LigarAcao(Acao, [this, Metodo] { (static_cast<TJanela*>(this)->*Metodo)(); });
    }
    // A command made by CriarAcao that runs Metodo (through Ligar).
    template <class TJanela>
    QAction* CriarComando(const char* Nome, const QString& Texto, void (TJanela::*Metodo)(),
                          const QString& Dica = {}, bool Ativa = false) {
        QAction* acao = CriarAcao(Nome, Texto, Dica, Ativa);
        Ligar(acao, Metodo);
        return acao;
    }
    // The quick search on the number and the customer, the batch loading and the default
    // period (today and the 29 days before).
    void ConfigurarListaDocumentos();
    void DefinirPeriodoPadrao();
    // The customer choices of the filter (code, name, situation, CNPJ/CPF, address).
    static platform::db::MemoryTable OpcoesClientes(const platform::db::MemoryTable& Clientes);
    static platform::db::MemoryTable TabelaOpcoes();

    // The filter editors' period (invalid where empty), the chosen situation (0 "Todos",
    // 1 "Abertos", 2 "Fechados", 3 "Cancelados") and their display.
    void LerPeriodo(QDateTime& Inicio, QDateTime& Fim) const;
    int SituacaoEscolhida() const;
    void ExibirPeriodoESituacao(const QDateTime& Inicio, const QDateTime& Fim, int Situacao);
    // Stores nothing itself: reloads and marks the period in force when both dates are set.
    void RecarregarNoPeriodo(const QDateTime& Inicio, const QDateTime& Fim);
    // The period, customer and situation of the editors into the filters (TFiltros with
    // Inicio, Fim, Cliente and Situacao), and back into the editors.
    template <class TFiltros, class TLookup>
    void LerFiltrosComuns(TFiltros& Filtros, const TLookup* Cliente) const {
        LerPeriodo(Filtros.Inicio, Filtros.Fim);
        Filtros.Cliente = Cliente->CodigoInteiro();
        Filtros.Situacao = static_cast<decltype(Filtros.Situacao)>(SituacaoEscolhida());
    }
    template <class TFiltros, class TLookup>
    void ExibirFiltrosComuns(const TFiltros& Filtros, TLookup* Cliente) {
        ExibirPeriodoESituacao(Filtros.Inicio, Filtros.Fim, static_cast<int>(Filtros.Situacao));
        Cliente->Selecionar(Filtros.Cliente > 0 ? QVariant(Filtros.Cliente) : QVariant());
    }
    // Each row's colour from its trimmed "SITUACAO" code (an invalid colour: the default).
    void ColorirPorSituacao(std::function<QColor(const QString& Situacao)> Cor);

    int CodigoAtual() const;
    QString Valor(const char* Campo) const;
    void LerOrdemEntrega();
    bool FichaAberta() const { return !FFicha.isNull(); }

    // The document's tab on the number (0: a new one); a confirmed save reloads on the saved
    // number and hands it to AposGravar.
    template <class TFicha>
    void AbrirFicha(int Codigo, std::function<void(int)> AposGravar) {
        if (FFicha || CadastroExibido())
            return;
        auto* ficha = new TFicha(this, FDefinicao);
        try {
            ficha->Abrir(Codigo);
        } catch (...) {
            delete ficha;
            throw;
        }
        FFicha = ficha;
        FCodigoFicha = Codigo;
        MostrarCadastro(
            ficha,
            [this, AposGravar] {
                auto* aberta = qobject_cast<TFicha*>(FFicha.data());
                if (!aberta || !PodeGravarFicha() || !aberta->SalvarRascunho())
                    return;
                ConcluirFicha(aberta->CodigoGravado(), AposGravar);
            },
            [this] { CancelarFicha(); });
        AtualizarAcoes();
    }

    // The print selector (TSeletor) of the document on the number, its preview (TPrevia)
    // closing the tab first; none on no number, with a tab over the list, or where Substituto
    // is set (it gets the number instead).
    template <class TSeletor, class TPrevia>
    TSeletor* CriarSeletorImpressao(int Codigo, const std::function<void(int)>& Substituto) {
        if (Codigo < 1 || CadastroExibido())
            return nullptr;
        if (Substituto) {
            Substituto(Codigo);
            return nullptr;
        }
        auto* seletor = new TSeletor(this);
        seletor->SetCodigo(Codigo);
        seletor->DefinirVisualizacao([this](int c, auto f) {
            EncerrarCadastro();
            TPrevia::Exibir(c, f);
        });
        return seletor;
    }

    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

    const QString FDefinicao;

private:
    void LigarAcao(QAction* Acao, std::function<void()> Executar);
    bool CarregarLote(bool Primeiro, bool Inteira);
    void AbrirOrdemEntrega(bool Nova);
    bool PodeGravarFicha() const;
    void ConcluirFicha(int Codigo, const std::function<void(int)>& AposGravar);
    void CancelarFicha();

    TDocumento FDocumento;
    QList<QAction*> FComandosEdicao, FComandosLinha;
    TOrdemEntregaDocumento FOrdemEntrega;
    QPointer<QWidget> FFicha;
    int FCodigoFicha = 0;
    int FMarco = 0;
    bool FAtualizando = false;
    bool FFocoLigado = false;
};

}  // namespace sales
