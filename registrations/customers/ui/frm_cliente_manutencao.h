#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QTabWidget;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TGradeDados;
}

namespace registrations {

class TPersistenciaFichaCliente;

// Process-wide version of the customer list, raised after every confirmed save of a card (not
// after a block): customer selectors reload when it differs from the one they loaded.
std::uint64_t VersaoListaClientes();
std::uint64_t IncrementarVersaoListaClientes();

inline const QString kMenuClientes = QStringLiteral("btnCadCliente");

// "Clientes": every customer with the search fields; new, edit, clone and block through the
// embedded customer edit tab, the point-of-sale mark, a month of purchases and the firearms
// card.
class TfrmClienteManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmClienteManutencao(QWidget* parent = nullptr);
    ~TfrmClienteManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmClienteManutencao* AbrirPeloMenu(QWidget* AOwner);
    // Opens the list (or reuses an open one) and in it the card of the code (0: a new
    // customer); needs the right on "btnCadCliente" with insert (code 0) or edit. The window,
    // or null when nothing opened.
    static TfrmClienteManutencao* AbrirPeloSeletor(QWidget* Janela, int Codigo);

    // Where the firearms card goes (none by default: the card comes with the customer prints).
    static void DefinirRelacaoArmas(std::function<void(QWidget*, int)> Abrir);
    // The persistence of the cards and blocks (tests replace it to meet faults).
    using TFabricaPersistencia =
        std::function<std::shared_ptr<TPersistenciaFichaCliente>(int Usuario)>;
    static void DefinirFabricaPersistencia(TFabricaPersistencia Fabrica);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void ClonarClick();
    void SincronizarClick();
    void RelacaoArmasClick();
    void ExibirCompras();
    void AtualizarCompras();

    void RecarregarLista(int Codigo);
    int CodigoSelecionado() const;
    void AbrirFicha(int Codigo, int CodigoOrigem = 0);
    void ConfirmarFicha();
    void FecharFicha();
    void AtualizarAcoes();

    TfrmClienteCadastro* Editor() const { return FEditor; }
    bool ExclusaoIndeterminada() const { return FExclusaoIndeterminada; }
    bool ExibirArmas() const { return FExibirArmas; }
    QString Estado() const;

    platform::db::MemoryTable Compras;
    QAction* cad_Clonar = nullptr;
    QAction* cad_Sincronizar = nullptr;
    QAction* cad_RelacaoArmas = nullptr;
    QTabWidget* pgPaginas = nullptr;
    QWidget* tbsDetalhes = nullptr;
    QComboBox* cbMes = nullptr;
    platform::ui::TGradeDados* grdCompras = nullptr;

private:
    std::shared_ptr<TPersistenciaFichaCliente> NovaPersistencia(int Usuario) const;
    bool CadastroCompleto() const;

    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<TfrmClienteCadastro> FEditor;
    bool FExclusaoIndeterminada = false;
    bool FExibirArmas = false;
    bool FSincronizacaoIndeterminada = false;
};

}  // namespace registrations
