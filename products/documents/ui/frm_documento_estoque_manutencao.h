#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/shell/ui/registro_comandos.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace products {

// Yes or no, "No" the default: the questions of the stock documents' windows.
bool ConfirmarDocumento(const QString& Mensagem, const QString& Titulo);

// The list window of a stock document (production order, butcher routine, stock count): the
// list read again on its key with the quick search on code, description and situation, new,
// edit and delete by the rights and the row's situation, and the document's tab shown over
// the list. The window gives what it lists and lays out its own commands with the building
// steps below.
class TfrmDocumentoEstoqueManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    ~TfrmDocumentoEstoqueManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    void NovoClick();
    // The focused document in its tab, when the window lets it be edited.
    void EditarClick();
    // Deletes an open document after the question "Excluir <article> <name> <number>?".
    void ExcluirClick();
    void AtualizarClick();
    // The print preview of the focused document, when its command is enabled.
    void ImprimirClick();
    // New always; edit and delete on the focused row by its situation; then the window's own
    // commands.
    void AtualizarAcoes();
    // The open tab's save: a refused one warns in the tab, a lost commit keeps the tab with its
    // confirm disabled, a saved document reloads the list on its number.
    void Salvar();
    // Reads the list again; Posicionar (else the current document) stays in focus.
    void Recarregar(int Posicionar);
    bool PodeFechar() const override { return !FCadastro; }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }

    // The current row's document (0 without one) and whether it is still open.
    int CodigoSelecionado() const;
    const QString& ColunaCodigo() const { return FDocumento.ColunaCodigo; }
    virtual bool DocumentoAberto() const;
    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }

    // Registers the window's class for its main-menu command.
    template <class TJanela>
    static void RegistrarLista(framework::TRegistroComandos& Comandos, const QString& Classe,
                               const QString& Menu) {
        Comandos.RegistrarTelaLista(Classe, [Menu](QWidget* Dono, const QString&) {
            framework::TfrmBasicaManutencao::AbrirPeloMenu<TJanela>(Dono, Menu);
        });
    }

protected:
    struct TDocumento {
        QString Titulo;  // the caption and the export's title
        QString Artigo;  // "a", "o": in the deletion's question
        QString Nome;    // in the deletion's question and its title
        QVector<platform::ui::TColunaGrade> Colunas;
        QString ColunaCodigo;  // the list's key
        QString ColunaValor;   // the quantity or total, and its format
        QString FormatoValor;
        QString ColunaDescricao;  // searched by its contents
        QString ColunaSituacao;   // chosen among Situacoes (value, caption)
        QVector<framework::TOpcaoFixaFiltro> Situacoes;
        // A document of the production kind (order, routine) is searched by product code too
        // and filtered on registration, closing or DT_FABRICACAO, the last named so; empty
        // for another kind.
        QString RotuloFabricacao;
        void (*Listar)(platform::db::Connection&, platform::db::MemoryTable&) = nullptr;
    };
    TfrmDocumentoEstoqueManutencao(QWidget* parent, TDocumento Documento);

    // The production kind: the key and the quantity columns around the product, then
    // "Cadastro", "Fechamento" and the manufacturing date; open while not closed.
    static TDocumento DocumentoProducao(
        const QString& Titulo, const QString& Nome, const platform::ui::TColunaGrade& Codigo,
        int LarguraProduto, const platform::ui::TColunaGrade& Quantidade,
        const QString& FormatoQuantidade, const QString& RotuloFabricacao,
        void (*Listar)(platform::db::Connection&, platform::db::MemoryTable&));

    // The states AtualizarAcoes gives the window's own commands.
    struct TEstadoComandos {
        bool Lista = false;    // no tab over the list
        bool Linha = false;    // a document in focus
        bool Aberta = false;   // ... and still open
        bool Incluir = false;  // the user's rights
        bool Editar = false;
        bool Imprimir = false;  // a document in focus, no tab, the right to export
    };
    virtual void AtualizarComandos(const TEstadoComandos& Estado) = 0;
    // Whether the focused document opens for editing (by default while open).
    virtual bool PodeEditarDocumento() const { return DocumentoAberto(); }
    // The document's tab on the number (0: a new one).
    virtual void AbrirCadastro(int Codigo) = 0;
    // Deletes the document once confirmed; reloading is the window's.
    virtual void ExcluirDocumento(int Codigo) = 0;

    // Building steps: a disabled command in the menu, and one of the toolbar's kind (in the
    // maintenance menu and on the toolbar before "Atualizar") with its tip and status text;
    // the command's errors reach the message service.
    QAction* CriarComando(QMenu* Menu, const char* Nome, const QString& Texto);
    QAction* CriarComandoBarra(const char* Nome, const QString& Texto, const QString& Dica,
                               const QString& Status);
    void Ligar(QAction* Acao, std::function<void()> Executar);
    // The print command of the toolbar's kind: enabled on a focused document, with no tab over
    // the list and the right to export; it shows the document's preview.
    QAction* CriarComandoImpressao(const char* Nome, const QString& Texto, const QString& Dica,
                                   const QString& Status, std::function<void(int Codigo)> Exibir);

    // The tab (opened by the caller) shown over the list; its save hands Gravar the right of
    // the operation (insert for a new document) and returns the saved number. A lost commit is
    // EIndeterminada.
    template <class EIndeterminada>
    void MostrarFicha(framework::TfrmBasicaCadastroAba* Aba, bool Novo,
                      std::function<int(bool PodeGravar)> Gravar) {
        ExibirFicha(Aba, [this, Novo, Gravar = std::move(Gravar)] {
            int codigo = 0;
            try {
                codigo =
                    Gravar(PermiteAcaoCadastro(Novo ? framework::TAcaoCadastroSimples::csIncluir
                                                    : framework::TAcaoCadastroSimples::csEditar));
            } catch (const framework::EArgumentException& e) {
                FCadastro->AvisarValidacao(e.Mensagem());
                return;
            } catch (const EIndeterminada& e) {
                PerderGravacao(e.Mensagem());
                return;
            }
            ConcluirFicha(codigo);
        });
    }
    // A tab with Abrir(Codigo) and Ler(): opened (a failure deletes it and propagates), then
    // shown; Gravar gets the document as opened and as shown, and the right.
    template <class TAba, class EIndeterminada, class TGravar>
    void AbrirFicha(int Codigo, TGravar Gravar) {
        auto* aba = new TAba(this);
        try {
            aba->Abrir(Codigo);
        } catch (...) {
            delete aba;
            throw;
        }
        const auto original = aba->Ler();
        MostrarFicha<EIndeterminada>(aba, original.Codigo == 0,
                                     [aba, Gravar, original](bool PodeGravar) {
                                         return Gravar(original, aba->Ler(), PodeGravar);
                                     });
    }
    framework::TfrmBasicaCadastroAba* CadastroAberto() const { return FCadastro.data(); }

private:
    void ExibirFicha(framework::TfrmBasicaCadastroAba* Aba, std::function<void()> Gravar);
    void PerderGravacao(const QString& Mensagem);
    void ConcluirFicha(int Codigo);

    TDocumento FDocumento;
    std::unique_ptr<platform::db::Connection> FConexao;
    bool FPodeExportar = false;
    QAction* FImpressao = nullptr;
    std::function<void(int Codigo)> FExibirImpressao;
    QPointer<framework::TfrmBasicaCadastroAba> FCadastro;
    std::function<void()> FGravar;
    bool FGravacaoIndeterminada = false;
};

}  // namespace products
