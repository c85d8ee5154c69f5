#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "registrations/customers/core/consulta_cep_ficha_cliente.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace platform::db {
class CachedTable;
}
namespace platform::net {
class CepService;
}
namespace platform::ui {
class TEditorData;
}

namespace registrations {

class TFluxoGravacaoFichaCliente;
class TPersistenciaFichaCliente;

// The customer edit tab: its editors write straight into the rows of the card's persistence
// (customer, phones, history, firearms) and "Salvar" runs the card's save flow on them.
class TfrmClienteCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmClienteCadastro(QWidget* parent = nullptr);
    ~TfrmClienteCadastro() override;

    // Loads the card (CodigoOrigem above 0: a clone of that customer) and starts the flow;
    // "Não foi possível iniciar o cadastro de cliente." when the flow refuses to start.
    void Abrir(int Codigo, framework::TPermissoesCadastroSimples Permissoes, bool CadastroCompleto,
               std::shared_ptr<TPersistenciaFichaCliente> Persistencia, bool ExibirArmas,
               int CodigoOrigem = 0);
    // The postal-code lookups of the address buttons (with the component they run on, kept
    // for the life of the tab when given).
    void ConfigurarConsultaCEP(std::unique_ptr<IConsultaCEPFichaCliente> Consulta,
                               std::unique_ptr<platform::net::CepService> Servico = {});
    // Runs the flow on the card as edited; the card's code.
    framework::TConfirmacaoCadastro Salvar(int& Codigo, QString& Mensagem);
    void AtualizarAoAtivarAba() override;

    TPersistenciaFichaCliente& Persistencia() const { return *FPersistencia; }
    TFluxoGravacaoFichaCliente* Fluxo() const { return FFluxo.get(); }

    // Handlers.
    // Billing postal code: an accepted form becomes its 8 digits; a longer text that is not
    // one is refused ("CEP informado inválido.", false); a shorter one stays as typed.
    bool NormalizarCEP();
    void BuscarEnderecoClick(QPushButton* Botao);
    void AtualizarCidades(QComboBox* UF = nullptr);
    void AtualizarPessoa();
    void ExcluirDetalheClick(bool Telefone);
    void AdicionarHistoricoClick();
    void LimparGrupoClick();
    void AbrirContatoClick(bool Email);
    void AtualizarCatalogosClick();
    // " Foto ": an image file becomes the customer's photo (false and a warning when the file
    // is not an image); LimparFoto clears it.
    bool CarregarFoto(const QString& Arquivo);
    void LimparFoto();

    // Where the e-mail and web-site targets go (the desktop by default; tests capture them).
    static void DefinirAbridorContato(std::function<void(const QString&)> Abridor);

    // The editor bound to a column of the customer row (null when none).
    QWidget* Editor(const QString& Coluna) const { return FEditores.value(Coluna); }
    // The caption shown beside a column's editor.
    QString Rotulo(const QString& Coluna) const;

    QTabWidget* pgCliente = nullptr;
    QWidget* tbsClubeTiro = nullptr;
    QCheckBox* chkPessoaJuridica = nullptr;
    QCheckBox* chkProdutorRural = nullptr;
    QLineEdit* edRazaoSocial = nullptr;
    QLineEdit* edNomeFantasia = nullptr;
    QLineEdit* edCNPJCPF = nullptr;
    QLineEdit* edInscricao = nullptr;
    QComboBox* cbContribuinte = nullptr;
    QLineEdit* edCEP = nullptr;
    QComboBox* cbUF = nullptr;
    QComboBox* cbCidade = nullptr;
    QComboBox* cbUFCobranca = nullptr;
    QComboBox* cbCidadeCobranca = nullptr;
    QComboBox* cbUFEmprego = nullptr;
    QComboBox* cbCidadeEmprego = nullptr;
    QComboBox* cbGrupo = nullptr;
    QComboBox* cbProfissao = nullptr;
    QComboBox* cbEstadoCivil = nullptr;
    QRadioButton* rbAtivo = nullptr;
    QRadioButton* rbNegativado = nullptr;
    QRadioButton* rbInativo = nullptr;
    QRadioButton* rbClubeSim = nullptr;
    QRadioButton* rbClubeNao = nullptr;
    QTableWidget* grdTelefones = nullptr;
    QTableWidget* grdHistorico = nullptr;
    QTableWidget* grdArmas = nullptr;
    QLabel* imgFoto = nullptr;
    QPushButton* btnCarregarFoto = nullptr;
    QPushButton* btnLimparFoto = nullptr;
    QPlainTextEdit* edHistorico = nullptr;
    QPushButton* btnConsultarCEP = nullptr;
    QPushButton* btnBuscarLogradouro = nullptr;
    QPushButton* btnConsultarCEPCobranca = nullptr;
    QPushButton* btnBuscarLogradouroCobranca = nullptr;
    QPushButton* btnRemoverTelefone = nullptr;
    QPushButton* btnRemoverArma = nullptr;
    QPushButton* btnAdicionarHistorico = nullptr;
    QPushButton* btnLimparGrupo = nullptr;
    QPushButton* btnAbrirEmail = nullptr;
    QPushButton* btnAbrirSite = nullptr;

    platform::db::MemoryTable CatGrupos;
    platform::db::MemoryTable CatProfissoes;
    platform::db::MemoryTable CatTiposTelefone;
    platform::db::MemoryTable CatUF;
    platform::db::MemoryTable CatCidade;
    platform::db::MemoryTable CatCidadeCobranca;
    platform::db::MemoryTable CatCidadeEmprego;
    platform::db::MemoryTable CatEstadoCivil;
    platform::db::MemoryTable CatContribuinte;
    platform::db::MemoryTable CatUsuarios;

private:
    enum class TTipoEditor { Texto, Maiusculo, Minusculo, Data, Moeda, Lista, Memo };
    QLineEdit* Texto(const QString& Coluna, const QString& Rotulo, QWidget* Pagina,
                     TTipoEditor Tipo = TTipoEditor::Maiusculo);
    QComboBox* Lista(const QString& Coluna, const QString& Rotulo, QWidget* Pagina,
                     bool Editavel = false);
    platform::ui::TEditorData* Data(const QString& Coluna, const QString& Rotulo, QWidget* Pagina);
    void Endereco(QWidget* Pagina, const QString& Prefixo, const QString& Cep, QComboBox*& UF,
                  QComboBox*& Cidade);
    void Vincular(const QString& Coluna, QWidget* Editor, TTipoEditor Tipo);
    void Gravar(const QString& Coluna, const QVariant& Valor);
    void CarregarEditores();
    void CarregarEditor(const QString& Coluna);
    void PreencherLista(QComboBox* Lista, const platform::db::MemoryTable& Catalogo,
                        const QString& Chave, const QString& Texto);
    void CarregarGrade(QTableWidget* Grade, platform::db::CachedTable& Tabela,
                       const QStringList& Colunas);
    void GravarCelula(QTableWidget* Grade, platform::db::CachedTable& Tabela,
                      const QStringList& Colunas, int Linha, int Coluna);
    void ExibirFoto();
    QString DescricaoTipoTelefone(const QString& Codigo) const;
    QString CodigoTipoTelefone(const QString& Texto) const;
    void CarregarDetalhes();
    void ExibirHistoricoSelecionado();

    std::shared_ptr<TPersistenciaFichaCliente> FPersistencia;
    std::unique_ptr<TFluxoGravacaoFichaCliente> FFluxo;
    std::unique_ptr<platform::net::CepService> FServicoCEP;
    std::unique_ptr<IConsultaCEPFichaCliente> FConsultaCEP;
    QHash<QString, QWidget*> FEditores;
    QHash<QString, TTipoEditor> FTipos;
    QHash<QString, QLabel*> FRotulos;
    bool FCarregando = false;
    bool FExibirArmas = false;
};

inline const QString kTituloClientes = QStringLiteral("Clientes");
inline const QString kNaoIniciouCadastroCliente =
    QStringLiteral("Não foi possível iniciar o cadastro de cliente.");
inline const QString kArquivoNaoImagem = QStringLiteral("O arquivo escolhido não é uma imagem.");

}  // namespace registrations
