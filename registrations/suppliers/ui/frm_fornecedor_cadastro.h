#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"

#include <QHash>
#include <QString>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace platform::net {
class CepService;
}

namespace registrations {

class TFornecedorSessaoFireDAC;

// "Cadastro de Fornecedor": the supplier edit tab embedded in the supplier list. Its editors
// write straight into the session's supplier and phone rows; "Salvar" runs the session's save.
class TfrmFornecedorCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmFornecedorCadastro(QWidget* parent = nullptr);
    ~TfrmFornecedorCadastro() override;

    // Loads the tab for the supplier (0: a new one) on the session, which the tab then owns,
    // with the postal-code lookup (and the component it runs on, kept by the tab when given).
    // "O fornecedor selecionado nao esta mais disponivel." when the supplier is gone.
    void Abrir(std::unique_ptr<TFornecedorSessaoFireDAC> Sessao, int Codigo,
               std::unique_ptr<IConsultaCEPFornecedor> ConsultaCEP,
               std::unique_ptr<platform::net::CepService> ServicoCEP = {});
    // Saves through the session: true when the save was confirmed (Retorno: the code).
    bool Salvar();
    int Codigo() const { return FRetorno; }
    bool Confirmado() const { return FConfirmado; }
    bool ResultadoIndeterminado() const { return FResultadoIndeterminado; }
    TFornecedorSessaoFireDAC& Sessao() const { return *FSessao; }

    // Handlers.
    void FOR_TPPESSOAPropertiesChange();
    void FOR_ENDUFPropertiesEditValueChanged();
    // An accepted postal-code form ("99999999", "99999-999", "99.999-999") becomes its 8
    // digits; anything else stays as typed (the save refuses it).
    void NormalizarCEP();
    void btnConsultarCepClick();
    void btnBuscarLogradouroClick();
    void btnEnviarEmailClick();
    void btnAbrirSiteClick();
    void btnExcluirTelefoneClick();
    // A new phone row, made current in the grid; its position in the grid.
    int AdicionarTelefone();

    // The editor bound to a column of the supplier (null when none) and its caption.
    QWidget* Editor(const QString& Coluna) const { return FEditores.value(Coluna); }
    QString Rotulo(const QString& Coluna) const;

    QTabWidget* pgFornecedor = nullptr;
    QLineEdit* edtRazaoSocial = nullptr;
    QCheckBox* chkPessoaJuridica = nullptr;
    QLineEdit* edtCNPJCPF = nullptr;
    QLineEdit* edtInscricao = nullptr;
    QLineEdit* edtCEP = nullptr;
    QComboBox* cbUF = nullptr;
    QComboBox* cbCidade = nullptr;
    QComboBox* cbNatureza = nullptr;
    QTableWidget* grdTelefones = nullptr;
    QPushButton* btnConsultarCep = nullptr;
    QPushButton* btnBuscarLogradouro = nullptr;
    QPushButton* btnEnviarEmail = nullptr;
    QPushButton* btnAbrirSite = nullptr;
    QPushButton* btnExcluirTelefone = nullptr;

    platform::db::MemoryTable CatUF;
    platform::db::MemoryTable CatCidades;
    platform::db::MemoryTable CatTiposTelefone;
    platform::db::MemoryTable CatNaturezas;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    enum class TTipo { Maiusculo, Minusculo, Documento, Moeda, Inteiro, Lista, Memo, Caixa };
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
    void Gravar(const QString& Coluna, const QVariant& Valor);
    void CarregarEditor(const QString& Coluna);
    void CarregarEditores();
    void CarregarCidades();
    void CarregarTelefones();
    void GravarTelefone(int Linha, int Coluna);
    void PreencherEndereco(const QString& UF, const QString& Logradouro, const QString& Bairro,
                           const QString& Cidade);

    std::unique_ptr<TFornecedorSessaoFireDAC> FSessao;
    std::unique_ptr<platform::net::CepService> FServicoCEP;
    std::unique_ptr<IConsultaCEPFornecedor> FConsultaCEP;
    QHash<QString, QWidget*> FEditores;
    QHash<QString, TTipo> FTipos;
    QHash<QString, QLabel*> FRotulos;
    QHash<QString, std::pair<QString, QString>> FValoresCaixa;
    QHash<QString, QButtonGroup*> FGruposOpcoes;
    bool FCarregando = false;
    bool FResultadoIndeterminado = false;
    bool FConfirmado = false;
    int FRetorno = 0;
};

inline const QString kTituloFornecedores = QStringLiteral("Fornecedores");
inline const QString kFornecedorIndisponivel =
    QStringLiteral("O fornecedor selecionado nao esta mais disponivel.");
inline const QString kSemInternetCEP =
    QString::fromUtf8("Computador sem conexão com a internet. Não foi possível consultar o CEP.");
inline const QString kInformeCEP = QString::fromUtf8("Informe o número do CEP para continuar.");
inline const QString kCEPNaoEncontrado =
    QString::fromUtf8("Nenhum endereço encontrado para o CEP informado!");

}  // namespace registrations
