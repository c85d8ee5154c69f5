#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/db/memory_table.h"

#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QToolButton;

namespace framework {

// Fills the frame's own list of records (key field first, description second by default).
using TCarregarListaCadastro = std::function<void(platform::db::MemoryTable& Destino)>;
using TNotificacao = std::function<void(QObject* Sender)>;

// A drop-down bound to a record's foreign-key field (a field of the current row of a memory
// table), with buttons to search, edit and add the referenced record. Each registry derives
// one selector and supplies the four registry operations. The list reloads when the
// registry's list version moved since the last load (AtualizarLista).
class TfraSeletorCadastro : public QFrame {
    Q_OBJECT
public:
    explicit TfraSeletorCadastro(QWidget* parent = nullptr);
    ~TfraSeletorCadastro() override;

    QComboBox* Combo = nullptr;
    QToolButton* btBuscar = nullptr;
    QToolButton* btEditar = nullptr;
    QToolButton* btAdicionar = nullptr;
    platform::db::MemoryTable Lista;

    // The key and the shown field of the list (defaults: its first and second fields).
    void DefinirCamposLista(const QString& Chave, const QString& Exibicao);

    // The frame loads its own list through CarregarLista.
    void Configurar(platform::db::MemoryTable* Fonte, const QString& Campo,
                    TCarregarListaCadastro CarregarLista, TNotificacao SelecaoAlterada);
    // The list is a catalogue owned by the host (shared by several selectors); it is taken
    // as current and nothing is loaded.
    void ConfigurarCatalogo(platform::db::MemoryTable* Fonte, const QString& Campo,
                            platform::db::MemoryTable* Catalogo, TNotificacao RecarregarCatalogo,
                            TNotificacao SelecaoAlterada);

    bool ListaDesatualizada() const;
    // Reloads when the list is out of date; hosts call it when they become active again.
    void AtualizarLista();
    // Shows the bound field's value in the combo (after the host moved to another record).
    void AtualizarExibicao();

    // The bound field's code; 0 without a bound field or with a value that is no integer.
    int CodigoAtual() const;
    bool PodeEditar() const { return FPodeEditar; }
    std::uint64_t VersaoCarregada() const { return FVersaoCarregada; }
    void SetSomenteLeitura(bool Valor);
    bool SomenteLeitura() const { return FSomenteLeitura; }

    void ComboAlterado();
    void BuscarClick();
    void EditarClick();
    void AdicionarClick();

protected:
    // The main-menu command whose rights govern editing and adding (e.g. "btnCadCliente").
    virtual QString MenuCadastro() const = 0;
    // The registry's current list version.
    virtual std::uint64_t VersaoLista() const = 0;
    // Runs the registry's search; the chosen code, 0 when nothing was chosen.
    virtual int BuscarRegistro() = 0;
    // Opens the registry's register for Codigo (0: a new record) in the main window.
    virtual void AbrirCadastro(QWidget* Janela, int Codigo) = 0;
    // The user's register rights on the menu; false without access.
    virtual bool LerPermissoes(const QString& Menu, TPermissoesCadastroSimples& Permissoes);
    // The main window the registers open in; null when the program has none.
    virtual QWidget* JanelaPrincipalAplicacao() const;

private:
    void Vincular(platform::db::MemoryTable* Fonte, const QString& Campo);
    void RecarregarLista();
    void PreencherCombo();
    void AtualizarEditar();
    bool CampoVinculado() const;
    int IndiceChave() const;
    platform::db::MemoryTable* ListaCombo() const;

    platform::db::MemoryTable* FFonte = nullptr;
    QString FCampo;
    platform::db::MemoryTable* FCatalogo = nullptr;
    QString FChave;
    QString FExibicao;
    TCarregarListaCadastro FCarregarLista;
    TNotificacao FRecarregarCatalogo;
    TNotificacao FOnSelecaoAlterada;
    std::uint64_t FVersaoCarregada = 0;
    bool FRecarregando = false;
    bool FSincronizando = false;
    bool FDestruindo = false;
    bool FPodeEditar = false;
    bool FSomenteLeitura = false;
};

// The three selector buttons alone, for screens that keep their own field.
class TfraAcoesSeletor : public QFrame {
    Q_OBJECT
public:
    explicit TfraAcoesSeletor(QWidget* parent = nullptr);

    QToolButton* btBuscar = nullptr;
    QToolButton* btEditar = nullptr;
    QToolButton* btAdicionar = nullptr;

    // Reads the rights on Menu, binds the handlers, then AtualizarAcoes(true, false).
    void Configurar(const QString& Menu, std::function<void()> Buscar, std::function<void()> Editar,
                    std::function<void()> Adicionar);
    void AtualizarAcoes(bool ContextoDisponivel, bool RegistroSelecionado);

protected:
    virtual bool LerPermissoes(const QString& Menu, TPermissoesCadastroSimples& Permissoes);

private:
    bool FPodeEditar = false;
    bool FPodeAdicionar = false;
};

inline const QString kTituloSelecao = QString::fromUtf8("Seleção");
inline const QString kRegistroIndisponivelLista =
    QString::fromUtf8("O registro selecionado não está disponível nesta lista.");

}  // namespace framework
