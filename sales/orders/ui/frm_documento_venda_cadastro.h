#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "sales/orders/core/pedido.h"

#include <cstdint>
#include <functional>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace registrations {
class TfraSeletorCliente;
}

namespace sales {

class TfrmPedidoEditorItem;

// What the register tabs of the quote, the order and the consignment share: the customer
// selector, the date of entry, the seller and the total; the shared item editor opened in the
// tab's place (at most one at a time, the tab's groups hidden meanwhile); the reloads when the
// tab is activated; the credit limit, the supervisor's release of a restricted customer and the
// indeterminate save. Each tab builds its own groups with the steps below.
class TfrmDocumentoVendaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmPedidoEditorItem* EditorItem() const { return FEditorItem; }
    void FecharEditorItem();
    // The sellers, the customers (when out of date) and the products (the open item editor's
    // selector, else the tab's list when the product register changed) reloaded; a failure is
    // shown in the message line.
    void AtualizarAoAtivarAba() override;
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;

    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QLabel* lbCadastro = nullptr;
    QComboBox* cbVendedor = nullptr;
    QLabel* lbValorTotal = nullptr;

protected:
    TfrmDocumentoVendaCadastro(QWidget* parent, const QString& Nome);

    // A control of the tab with its object name.
    template <class W, class... A>
    static W* Criar(const char* Nome, A&&... Argumentos) {
        auto* w = new W(std::forward<A>(Argumentos)...);
        w->setObjectName(QLatin1String(Nome));
        return w;
    }
    QVBoxLayout* Raiz() const { return FRaiz; }
    // The customer selector beside its "Crédito" button (Credito, when given, receives it).
    QHBoxLayout* LinhaCliente(QWidget* Grupo, QToolButton** Credito);
    // Keeps the note within Limite characters (in upper case when Maiusculas).
    void LimitarObservacao(QPlainTextEdit* Editor, int Limite, bool Maiusculas);
    // A one-row table of the document's number and customer that the customer selector edits.
    void AbrirCabecalhoCliente(platform::db::MemoryTable& Tabela, const char* CampoCodigo,
                               const char* CampoCliente, int Codigo, int Cliente);

    // The item editor: none while one is open; Confirmar runs on its save, then it closes.
    TfrmPedidoEditorItem* NovoEditorItem(const QString& Definicao);
    std::function<void(const TItemPedido&)> AoConfirmarItem(
        std::function<void(const TItemPedido&)> Confirmar);
    void ExibirEditorItem();
    static bool PodeAlterarPreco();
    // The groups shown again when the editor closes.
    virtual bool GrupoVisivel(QWidget*) const { return true; }

    virtual void RecarregarVendedores() = 0;
    virtual void RecarregarProdutos() = 0;
    virtual bool ProdutosDesatualizados() const;
    // Loads the products and notes the register's version they came from.
    void CarregarProdutosVersao(const std::function<void()>& Carregar);

    // The credit limit window of the customer (Exibir, when set, instead).
    static void ExibirLimite(int Cliente, const std::function<void(int)>& Exibir);
    // "Supervisor" warned with Aviso, then Confirmar (when set) or the login's supervisor
    // confirmation asked.
    static bool LiberarClienteRestrito(const QString& Aviso, const std::function<bool()>& Confirmar,
                                       bool Parametro);
    // An indeterminate save: the tab marked, the message shown; false.
    bool FalhaIndeterminada(const QString& Mensagem);

    static void PreencherCombo(QComboBox* Combo, platform::db::MemoryTable& Tabela,
                               const char* Chave, const char* Texto, const QVariant& Atual);
    static void CampoMemoria(platform::db::MemoryTable& Tabela, const char* Nome,
                             platform::db::FieldType Tipo, int Tamanho = 0);
    static QVariant Positivo(int Valor) { return Valor < 1 ? QVariant() : QVariant(Valor); }

    QList<QWidget*> FGrupos;

private:
    QVBoxLayout* FRaiz = nullptr;
    TfrmPedidoEditorItem* FEditorItem = nullptr;
    std::uint64_t FVersaoProdutos = 0;
};

}  // namespace sales
