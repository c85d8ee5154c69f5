#pragma once

#include "framework/company/store/relatorio_empresa.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/settings/ui/editor_configuracao.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace framework {

class TEmpresaSessaoCadastroFireDAC;

// "Cadastro de Empresa": the company's row (TBEMPRESA, EMP_IDEMPRESA = 1) on seven pages,
// the workstation's four default printers (config.ini [IMPRESSORAS]) and the print of the
// company's identification. Opens modally for a new company at the first start, as a tab
// from the menu and embedded in the settings centre.
class TfrmEmpresaCadastro : public TfrmBasicaCadastroAba, public IEditorConfiguracao {
    Q_OBJECT
public:
    explicit TfrmEmpresaCadastro(QWidget* parent = nullptr);
    ~TfrmEmpresaCadastro() override;

    // The CNAE search window: answers the chosen code, or 0 or less when cancelled.
    using TBuscaCNAE = std::function<qint64(QWidget* dono)>;
    static void DefinirBuscaCNAE(TBuscaCNAE busca);

    // Reads the row (a new company starts with the defaults), the lists and the printers.
    void Abrir(bool NovaEmpresa);
    // Abrir for an existing company, then a resizable tab of the main window (a window of its
    // own without one); AoSalvar runs after each confirmed save.
    void AbrirEmAba(std::function<void()> AoSalvar);

    void Salvar();
    void Cancelar();
    // The CNAE search button.
    void BuscarCNAE();
    // "Imprimir": the preview of the identification (warnings titled "Dados da Empresa").
    void ImprimirDados();
    // What the print shows: the screen while the row is edited, otherwise the database.
    TDadosRelatorioCadastroEmpresa DadosImpressao() const;

    // The row is being edited or inserted (a change since it was read, or a new company).
    bool EmEdicao() const;
    bool GravacaoIndeterminada() const { return FIndeterminada; }
    // The value of a column as the window holds it.
    QVariant Valor(const QString& coluna) const;

    QTabWidget* pcEmpresa = nullptr;
    QScrollArea* Rolagem = nullptr;
    QPushButton* btImprimirDados = nullptr;
    QPushButton* btBuscarCNAE = nullptr;
    QComboBox* EMP_IMPRESSORA_CAIXA = nullptr;
    QComboBox* EMP_IMPRESSORA_COZINHA = nullptr;
    QComboBox* EMP_IMPRESSORA_COPA = nullptr;
    QComboBox* EMP_GS1 = nullptr;
    QLabel* lbLogomarca = nullptr;

    // IEditorConfiguracao
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override;
    void PrepararNaCentral() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    struct TVinculo {
        QString Coluna;
        QWidget* Controle = nullptr;
        std::function<void(const QVariant&)> Mostrar;
        std::function<QVariant()> Ler;
    };

    void CriarControles();
    QWidget* CriarPaginaDadosEmpresa();
    QWidget* CriarPaginaConfiguracoesGerais();
    QWidget* CriarPaginaDFe();
    QWidget* CriarPaginaCarne();
    QWidget* CriarPaginaSped();
    QWidget* CriarPaginaLote();
    QWidget* CriarPaginaISS();

    // Bound controls, named like their columns.
    QLineEdit* Texto(const QString& coluna, int tamanho, QWidget* pai);
    QLineEdit* Mascarado(const QString& coluna, const QString& mascara, QWidget* pai);
    QWidget* Numero(const QString& coluna, int decimais, const QString& sufixo, QWidget* pai);
    QWidget* Inteiro(const QString& coluna, int minimo, int maximo, QWidget* pai);
    QWidget* SerieNumero(const QString& coluna, bool texto, QWidget* pai);
    QCheckBox* SimNao(const QString& coluna, const QString& legenda, QWidget* pai);
    QWidget* Opcoes(const QString& coluna, const QString& titulo,
                    const QList<std::pair<QVariant, QString>>& opcoes, QWidget* pai);
    QComboBox* Lista(const QString& coluna, QWidget* pai);
    QComboBox* Impressora(const QString& nome, QWidget* pai);
    void Vincular(TVinculo vinculo);

    // A control changed its value (ignored while loading).
    void AoAlterar(const QString& coluna, const QVariant& valor);
    void AoAlterarImpressora();
    void MostrarValores();
    void MostrarColuna(const QString& coluna);
    void CarregarListaUFs();
    void CarregarListaCidades(const QString& uf);
    void CarregarClassificacoes();
    void CarregarImpressoras();
    void AtualizarCreditoSimples();
    void ValidarCNAE(QLineEdit* campo);
    void CarregarLogomarca();
    void LimparLogomarca();
    void MostrarLogomarca(const QVariant& valor);
    void FocarCampo(const QString& coluna);
    // Validates and writes; raises the database error of the failure.
    void Gravar();
    void FecharComResultado(int resultado);

    std::unique_ptr<TEmpresaSessaoCadastroFireDAC> FSessao;
    QStringList FColunas;
    QList<TVinculo> FVinculos;
    bool FCarregando = true;
    bool FNovaEmpresa = false;
    bool FEditando = false;
    bool FIndeterminada = false;
    bool FEmAba = false;
    bool FNaCentral = false;
    bool FConfirmado = false;
    std::function<void()> FAoSalvar;
    QComboBox* FUF = nullptr;
    QComboBox* FCidade = nullptr;
    QComboBox* FClassificacao = nullptr;
    QWidget* FCreditoSimples = nullptr;

    static TBuscaCNAE& BuscaCNAE();
};

// The first start's check: the registration of a new company, modal; true when it ended
// with OK (the row was saved).
bool CadastrarEmpresaInicial(QWidget* parent);

// The menu's entry: the open company tab brought to the front, or a new one within the tab
// limit; AoSalvar runs after each confirmed save.
TfrmEmpresaCadastro* AbrirCadastroEmpresa(std::function<void()> AoSalvar);

}  // namespace framework
