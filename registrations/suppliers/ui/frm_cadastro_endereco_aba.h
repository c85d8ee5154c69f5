#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/cached_updates.h"
#include "platform/db/memory_table.h"
#include "platform/net/cep_service.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"
#include "registrations/suppliers/store/sessao_cadastro_endereco.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace registrations {

// The edit tab of a registration with a person type, its documents, an address found by
// postal code or by street, an e-mail, a site and a grid of detail rows (suppliers with their
// phones, carriers with their vehicles), whose editors write column by column into the edit
// session the tab owns. The building steps make the editors; each tab lays them out in its own
// order (the order of creation is the tab order) and gives its catalogues, detail rows and
// save.
class TfrmCadastroEnderecoAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    ~TfrmCadastroEnderecoAba() override;

    // Saves through the session (a new detail row left empty is dropped first): true when
    // the save was confirmed (Codigo: the code).
    bool Salvar();
    int Codigo() const { return FRetorno; }
    bool Confirmado() const { return FConfirmado; }
    bool ResultadoIndeterminado() const { return FResultadoIndeterminado; }

    // An accepted postal-code form ("99999999", "99999-999", "99.999-999") becomes its 8
    // digits; anything else stays as typed (the save refuses it).
    void NormalizarCEP();
    void btnConsultarCepClick();
    void btnBuscarLogradouroClick();
    void btnEnviarEmailClick();
    void btnAbrirSiteClick();

    // The editor bound to a column of the registration (null when none) and its caption.
    QWidget* Editor(const QString& Coluna) const { return FEditores.value(Coluna); }
    QString Rotulo(const QString& Coluna) const;

    QLineEdit* edtRazaoSocial = nullptr;
    QCheckBox* chkPessoaJuridica = nullptr;
    QLineEdit* edtCNPJCPF = nullptr;
    QLineEdit* edtInscricao = nullptr;
    QLineEdit* edtCEP = nullptr;
    QComboBox* cbUF = nullptr;
    QComboBox* cbCidade = nullptr;
    QPushButton* btnConsultarCep = nullptr;
    QPushButton* btnBuscarLogradouro = nullptr;
    QPushButton* btnEnviarEmail = nullptr;
    QPushButton* btnAbrirSite = nullptr;

    platform::db::MemoryTable CatUF;
    platform::db::MemoryTable CatCidades;

    // What differs between the tabs.
    struct TCampos {
        QString Prefixo;       // of the registration's columns ("FOR_", "TRA_")
        QString ColunaCodigo;  // the registration's code
        QString NomeTela;      // the tab's object name
        QString TituloTela;    // its caption and heading
        QString Titulo;        // the caption of the save's warning
        QString TituloEditar;  // the tab's title editing a registration
        QString TituloNovo;    // and for a new one
        QString Indisponivel;  // the registration asked for is gone
        QString SemInternet;   // a postal-code lookup without the Internet
        // Shown when a postal code longer than 8 characters is not an accepted form (empty:
        // nothing is shown).
        QString CEPInvalido;
        // The state the cities are read for while none is chosen (empty: the empty state).
        QString UFSemEstado;
        // The street search writes its postal code only when it gives one (else an empty
        // one clears the field).
        bool CEPDaBuscaSoQuandoDado = false;
        // The postal-code button is enabled only when the tab is given a lookup.
        bool ConsultaSoComServico = false;
    };

protected:
    TfrmCadastroEnderecoAba(QWidget* parent, TCampos Campos);

    // How a line editor writes its text: in upper or lower case, a document without its
    // mask (digits and the letters of a CNPJ), a currency value, a whole number.
    enum class TTipo { Maiusculo, Minusculo, Documento, Moeda, Inteiro, Lista, Memo, Caixa };

    // Building steps: a caption above its editor in the parent's grid, bound to the column.
    static QGridLayout* Grade(QWidget* Pai);
    QLineEdit* Texto(QWidget* Pai, const QString& Coluna, const QString& Rotulo, int Linha,
                     int Coluna0, TTipo Tipo = TTipo::Maiusculo, int Largura = 1);
    QComboBox* Lista(QWidget* Pai, const QString& Coluna, const QString& Rotulo, int Linha,
                     int Coluna0, int Largura = 1);
    QSpinBox* Numero(QWidget* Pai, const QString& Coluna, const QString& Rotulo, int Linha,
                     int Coluna0);
    QCheckBox* Caixa(QWidget* Pai, const QString& Coluna, const QString& Texto,
                     const QString& Marcado, const QString& Desmarcado);
    QWidget* Opcoes(QWidget* Pai, const QString& Coluna, const QString& Titulo,
                    const QList<std::pair<QString, QString>>& Itens);
    QPlainTextEdit* Memo(QWidget* Pai, const QString& Coluna, const QString& Nome);
    // Dica: the tip and the status text, split by "|".
    static QPushButton* Botao(QWidget* Pai, const QString& Texto, const QString& Dica,
                              const char* Nome);
    // The legal name across three columns of the parent's first rows and the person-type box
    // ("J" checked, "F" not) in the given column below it; the postal-code buttons and the
    // contact buttons (DicaSite: the site button's tip and status text).
    void CriarRazaoSocial(QWidget* Pai, int ColunaPessoa);
    void CriarBotoesCEP(QWidget* Pai);
    void CriarBotaoEmail(QWidget* Pai);
    void CriarBotaoSite(QWidget* Pai, const QString& DicaSite);
    // The detail rows' columns, one a grid column: one of them picked from a catalogue (its
    // columns shown and stored), the others typed (Normalizar: what a typed text writes); how
    // the session adds a row, and what the deletion's question calls one.
    struct TColunasDetalhe {
        QStringList Colunas;
        QString ColunaLista;
        const platform::db::MemoryTable* Catalogo = nullptr;
        QString CatalogoNome;
        QString CatalogoChave;
        bool TextoSobLista = false;  // the cell under the pick list keeps the value's text
        std::function<QString(const QString& Coluna, const QString& Texto)> Normalizar;
        std::function<void()> Adicionar;
        QString ObjetoExclusao;  // "registro", "Telefone"
    };
    // The grid of detail rows (entering it empty, or the down key on its last row, adds a
    // row); its typed cells write into the detail table. The button deleting its current row.
    QTableWidget* CriarGradeDetalhe(QWidget* Pai, const char* Nome, const QStringList& Titulos,
                                    TColunasDetalhe Colunas);
    QPushButton* CriarBotaoExclusao(QWidget* Pai, const QString& Texto, const char* Nome);
    // Connects the shared handlers; called once the tab has made its editors.
    void ConectarComandos();

    // Opens the registration of that code (0: a new one) on the session, which the tab then
    // owns, with the postal-code lookup (and the component it runs on, kept when given).
    void AbrirCadastro(std::unique_ptr<ISessaoCadastroEndereco> Sessao, int Codigo,
                       std::unique_ptr<IConsultaCEPEndereco> ConsultaCEP,
                       std::unique_ptr<platform::net::CepService> ServicoCEP);
    // The tab's own steps of the opening: its catalogues before the registration is read,
    // its pick lists after the states, its detail rows last.
    virtual void CarregarCatalogos() = 0;
    virtual void PreencherListas() {}
    // The session's detail rows (phones, vehicles).
    virtual platform::db::CachedTable& Detalhes() = 0;

    // The session's save of the registration with that legal name.
    using TDesfecho = TResultadoGravacaoCadastro;
    virtual TDesfecho GravarRegistro(const QString& RazaoSocial) = 0;

    // The detail rows shown again; a new row made current (its position in the grid); the
    // current row deleted after the question.
    void CarregarDetalhes();
    int AdicionarLinhaDetalhe();
    void ExcluirLinhaDetalhe();

    void TipoPessoaAlterado();
    void UFAlterada();
    void Gravar(const QString& Coluna, const QVariant& Valor);
    QVariant Valor(const QString& Coluna) const;
    void CarregarEditor(const QString& Coluna);
    void CarregarCidades();

    static QString TextoOuVazio(const QVariant& v);
    static QVariant TextoOuNulo(const QString& t);
    // Runs a handler: a failure is shown, never thrown through Qt.
    static void Executar(const std::function<void()>& Acao);

    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

    std::unique_ptr<ISessaoCadastroEndereco> FSessao;
    QTableWidget* FGradeDetalhe = nullptr;
    bool FCarregando = false;

private:
    QString Campo(const char* Nome) const { return FCampos.Prefixo + QLatin1String(Nome); }
    // The caption above the editor in the parent's grid; the editor bound to the column.
    void Posicionar(QWidget* Pai, const QString& Coluna, const QString& Rotulo, QWidget* Editor,
                    int Linha, int Coluna0, int Largura, TTipo Tipo);
    void CarregarEditores();
    void ItemDetalhe(int Linha, int Coluna, const QString& Texto, int Registro);
    void ListaDetalhe(int Linha, int Coluna, const QString& Atual, const QString& ColunaLista,
                      int Registro);
    void GravarDetalhe(int Linha, int Coluna);
    // The save: false when it may not start (the focus leaves the editors otherwise); then
    // the outcome shown, true when it was confirmed.
    bool IniciarGravacao();
    bool ConcluirGravacao(const TDesfecho& Desfecho);
    void PreencherEndereco(const QString& UF, const QString& Logradouro, const QString& Bairro,
                           const QString& Cidade);

    TCampos FCampos;
    std::unique_ptr<platform::net::CepService> FServicoCEP;
    std::unique_ptr<IConsultaCEPEndereco> FConsultaCEP;
    TColunasDetalhe FDetalhe;
    QHash<QString, QWidget*> FEditores;
    QHash<QString, TTipo> FTipos;
    QHash<QString, QLabel*> FRotulos;
    QHash<QString, std::pair<QString, QString>> FValoresCaixa;
    QHash<QString, QButtonGroup*> FGruposOpcoes;
    bool FResultadoIndeterminado = false;
    bool FConfirmado = false;
    int FRetorno = 0;
};

// The tab over its own session type: the opening with that session, and the session.
template <class TSessao>
class TfrmCadastroEnderecoSessao : public TfrmCadastroEnderecoAba {
public:
    void Abrir(std::unique_ptr<TSessao> Sessao, int Codigo,
               std::unique_ptr<IConsultaCEPEndereco> ConsultaCEP,
               std::unique_ptr<platform::net::CepService> ServicoCEP = {}) {
        AbrirCadastro(std::move(Sessao), Codigo, std::move(ConsultaCEP), std::move(ServicoCEP));
    }
    TSessao& Sessao() const { return static_cast<TSessao&>(*FSessao); }

protected:
    using TfrmCadastroEnderecoAba::TfrmCadastroEnderecoAba;
    platform::db::CachedTable& Detalhes() override { return Sessao().Detalhes(); }
};

inline const QString kInformeCEP = QString::fromUtf8("Informe o número do CEP para continuar.");
inline const QString kCEPNaoEncontrado =
    QString::fromUtf8("Nenhum endereço encontrado para o CEP informado!");

}  // namespace registrations
