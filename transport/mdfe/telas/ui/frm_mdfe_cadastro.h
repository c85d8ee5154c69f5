#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "transport/mdfe/manifesto/store/edicao_mdfe.h"
#include "transport/shared/telas/ui/servicos_janela_transporte.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform::db {
class Connection;
}

namespace platform::ui {
class TComboColunas;
class TEditorDataHora;
class TGradeDados;
}  // namespace platform::ui

namespace transport {

struct TDependenciasCIOT;
struct TVinculoCIOT;

// "Reboque": one trailer of the manifest, shown inside the edit tab in place of its parts.
class TfrmMDFeReboqueCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmMDFeReboqueCadastro(QWidget* parent = nullptr);
    // The trailer row of the edit session and the tab's state list.
    void Ligar(platform::db::CachedTable& Reboques, int Linha, const QStringList& UFs);
    // Writes the editors into the row (ERecusa "Informe a placa do reboque." without a plate).
    void Descarregar();

    QLineEdit* edINTT = nullptr;
    QLineEdit* edPlaca = nullptr;
    QLineEdit* edCapacidadeKG = nullptr;
    QLineEdit* edTara = nullptr;
    QLineEdit* edCapacidadeM3 = nullptr;
    QLineEdit* edRenavam = nullptr;
    QComboBox* cbTipoCarroceria = nullptr;
    QComboBox* cbUF = nullptr;

private:
    platform::db::CachedTable* FReboques = nullptr;
    int FLinha = -1;
};

// "Vale-pedágio": one toll voucher; the edit tab copies its values in and out.
class TfrmMDFeValePedagioCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmMDFeValePedagioCadastro(QWidget* parent = nullptr);
    QLineEdit* edFornecedor = nullptr;
    QLineEdit* edPagador = nullptr;
    QLineEdit* edComprovante = nullptr;
    QDoubleSpinBox* edValor = nullptr;
};

// What the MDF-e edit tab asks of the program; tests replace them.
struct TServicosCadastroMDFe {
    // The vehicle pick list: true with the chosen plate.
    std::function<bool(QWidget* Dono, const QString& Definicao, QString& Placa)> SelecionarPlaca;
    // The CIOT services (the composition root by default).
    std::function<void(TDependenciasCIOT&)> ComporCIOT;
    // The CIOT tab for this manifest: the id of a confirmed operation or 0.
    std::function<std::int64_t(QWidget* Dono, int Numero, const TDependenciasCIOT&, int Serie)>
        AbrirCIOTDoMDFe;
    // The CIOT selector: true with the picked link.
    std::function<bool(QWidget* Dono, int Numero, int Serie, const QString& Placa,
                       TVinculoCIOT& Vinculo)>
        SelecionarCIOT;
};

// "MDF-e": the register tab in which an open road manifest is created or edited over its edit
// session: the main data with loading places and route states, the road page (vehicle, drivers,
// owner, trailers, CIOT, contractors, toll vouchers), the unloading municipalities, the totals
// with product, seals and authorised parties, and the additional information. It offers the
// vehicle and driver look-ups from earlier manifests, checks the pending items before saving,
// prepares an integrated CIOT or reuses a confirmed one, and locks itself when a commit's
// outcome is unknown.
class TfrmMDFeCadastro : public framework::TfrmBasicaCadastroAba,
                         public TServicosDaJanela<TServicosCadastroMDFe> {
    Q_OBJECT
public:
    explicit TfrmMDFeCadastro(QWidget* parent = nullptr);
    ~TfrmMDFeCadastro() override;

    // Opens the edit session of number and series (0 and 0 for a new manifest) and shows it.
    void Abrir(int Numero, int Serie, const QString& Definicao = framework::kDefinicaoConexao);
    // Checks the pending items and saves; raises on any failure (ERecusa or DbError for the
    // notice).
    void Gravar();
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;
    // False while a sub-editor is open (its notice shown on that editor).
    bool CloseQuery();
    // The base's notice; a locked tab keeps its lock text in the message line.
    void AvisarValidacao(const QString& Mensagem) override;
    using framework::TfrmBasicaCadastroAba::AvisarValidacao;

    TEdicaoMDFeFireDAC* Edicao() const { return FEdicao.get(); }
    bool TemGravacaoConfirmada() const { return FTemGravacaoConfirmada; }
    bool Bloqueada() const { return FBloqueada; }
    TfrmMDFeReboqueCadastro* EditorReboque() const { return FEditorReboque; }
    TfrmMDFeValePedagioCadastro* EditorValePedagio() const { return FEditorValePedagio; }

    // What the tab asks of the program; tests replace them.
    using TServicos = TServicosCadastroMDFe;

    // The commands, as their buttons run them.
    void IncluirCarregamento();
    void IncluirPercurso();
    void IncluirDescarregamento();
    void IncluirCondutor();
    void IncluirContratante();
    void IncluirLacre();
    void IncluirAutorizado();
    void IncluirCIOT();
    void BuscarVeiculo();
    void BuscarCondutor();
    void IncluirReboque();
    void AlterarReboque();
    void EditarReboque(int linha);
    void ExcluirReboque();
    void IncluirValePedagio();
    void AlterarValePedagio();
    TfrmMDFeValePedagioCadastro* NovoEditorValePedagio(bool incluindo);
    void ExcluirValePedagio();
    void SalvarValePedagio();
    void PrepararCIOTIntegrado();
    void VincularCIOTConfirmado();

    // Grids' rows (copies of the session's groups).
    platform::db::MemoryTable& Linhas(TGrupoEdicaoMDFe Grupo);

    QTabWidget* pgMDFe = nullptr;
    QWidget* tbsPrincipal = nullptr;
    QWidget* tbsRodoviario = nullptr;
    QWidget* tbsDescarregamento = nullptr;
    QWidget* tbsTotalizadores = nullptr;
    QWidget* tbsInformacoes = nullptr;
    QTabWidget* pgRodoviario = nullptr;
    QWidget* tbsVeiculo = nullptr;
    QWidget* tbsReboque = nullptr;
    QWidget* tbsCIOT = nullptr;
    QWidget* tbsContratantes = nullptr;
    QWidget* tbsValePedagio = nullptr;

    // Principal
    QLineEdit* edModelo = nullptr;
    QComboBox* cbTipoEmitente = nullptr;
    QComboBox* cbTipoTransportador = nullptr;
    QComboBox* cbModalidade = nullptr;
    QComboBox* cbFormaEmissao = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edNumero = nullptr;
    platform::ui::TEditorDataHora* edEmissao = nullptr;
    platform::ui::TEditorDataHora* edInicioViagem = nullptr;
    QLineEdit* edUFCarregamento = nullptr;
    platform::ui::TComboColunas* cbMunicipioCarregamento = nullptr;
    QPushButton* btIncluirCarregamento = nullptr;
    QPushButton* btExcluirCarregamento = nullptr;
    QComboBox* cbUFPercurso = nullptr;
    QPushButton* btIncluirPercurso = nullptr;
    QPushButton* btExcluirPercurso = nullptr;
    QComboBox* cbUFFinal = nullptr;
    QComboBox* cbUFInicial = nullptr;
    platform::ui::TGradeDados* grdCarregamento = nullptr;
    platform::ui::TGradeDados* grdPercurso = nullptr;

    // Veículo de Tração
    QComboBox* cbVeiculoUF = nullptr;
    QLineEdit* edVeiculoCodigo = nullptr;
    QComboBox* cbTipoCarroceria = nullptr;
    QLineEdit* edPlaca = nullptr;
    QPushButton* btBuscarPlaca = nullptr;
    QLineEdit* edTara = nullptr;
    QComboBox* cbTipoRodado = nullptr;
    QLineEdit* edCapacidadeKG = nullptr;
    QLineEdit* edCapacidadeM3 = nullptr;
    QLineEdit* edRenavam = nullptr;
    QLineEdit* edRNTRC = nullptr;
    QLineEdit* edAgendaPorto = nullptr;
    QLineEdit* edNomeCondutor = nullptr;
    QLineEdit* edCPFCondutor = nullptr;
    QPushButton* btExcluirCondutor = nullptr;
    QPushButton* btBuscarCondutor = nullptr;
    QPushButton* btIncluirCondutor = nullptr;
    platform::ui::TGradeDados* grdCondutores = nullptr;
    QCheckBox* ckProprietario = nullptr;
    QLineEdit* edPropDocumento = nullptr;
    QLineEdit* edPropIE = nullptr;
    QLineEdit* edPropRazao = nullptr;
    QLineEdit* edPropRNTRC = nullptr;
    QComboBox* cbPropUF = nullptr;
    QComboBox* cbPropTipo = nullptr;

    // Reboque
    platform::ui::TGradeDados* grdReboques = nullptr;
    QPushButton* btExcluirReboque = nullptr;
    QPushButton* btIncluirReboque = nullptr;
    QPushButton* btAlterarReboque = nullptr;

    // CIOT
    QLineEdit* edCIOT = nullptr;
    QRadioButton* rbCIOTCPF = nullptr;
    QRadioButton* rbCIOTCNPJ = nullptr;
    QLineEdit* edCIOTDocumento = nullptr;
    QPushButton* btVincularCIOT = nullptr;
    QPushButton* btPrepararCIOT = nullptr;
    platform::ui::TGradeDados* grdCIOT = nullptr;
    QPushButton* btExcluirCIOT = nullptr;
    QPushButton* btIncluirCIOT = nullptr;

    // Contratantes
    QRadioButton* rbContratanteCPF = nullptr;
    QRadioButton* rbContratanteCNPJ = nullptr;
    QLineEdit* edContratante = nullptr;
    platform::ui::TGradeDados* grdContratantes = nullptr;
    QPushButton* btExcluirContratante = nullptr;
    QPushButton* btIncluirContratante = nullptr;

    // Vale Pedágio
    platform::ui::TGradeDados* grdPedagios = nullptr;
    QPushButton* btExcluirPedagio = nullptr;
    QPushButton* btIncluirPedagio = nullptr;
    QPushButton* btAlterarPedagio = nullptr;

    // Município de Descarregamento
    QLineEdit* edUFDescarregamento = nullptr;
    platform::ui::TComboColunas* cbMunicipioDescarregamento = nullptr;
    platform::ui::TGradeDados* grdDescarregamento = nullptr;
    QPushButton* btExcluirDescarregamento = nullptr;
    QPushButton* btIncluirDescarregamento = nullptr;

    // Totalizadores
    QLineEdit* edValorMercadoria = nullptr;
    QComboBox* cbUnidade = nullptr;
    QLineEdit* edPesoBruto = nullptr;
    QComboBox* cbTipoCarga = nullptr;
    QLineEdit* edProduto = nullptr;
    QLineEdit* edEAN = nullptr;
    QLineEdit* edNCM = nullptr;
    QLineEdit* edCEPCarregamento = nullptr;
    QLineEdit* edCEPDescarregamento = nullptr;
    QLineEdit* edLacre = nullptr;
    platform::ui::TGradeDados* grdLacres = nullptr;
    QPushButton* btExcluirLacre = nullptr;
    QPushButton* btIncluirLacre = nullptr;
    QRadioButton* rbAutorizadoCPF = nullptr;
    QRadioButton* rbAutorizadoCNPJ = nullptr;
    QLineEdit* edAutorizado = nullptr;
    platform::ui::TGradeDados* grdAutorizados = nullptr;
    QPushButton* btExcluirAutorizado = nullptr;
    QPushButton* btIncluirAutorizado = nullptr;

    // Informações Adicionais
    QPlainTextEdit* edInfContribuinte = nullptr;
    QPlainTextEdit* edInfFisco = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    enum class TTipoCampo { Texto, Moeda, Codigo, UF, DataHora, Memo, Marca };
    struct TCampoLigado {
        QWidget* Editor;
        QString Campo;
        TTipoCampo Tipo;
    };

    void CriarPrincipal();
    void CriarRodoviario();
    void CriarVeiculo();
    void CriarReboques();
    void CriarCIOT();
    void CriarContratantes();
    void CriarValesPedagio();
    void CriarDescarregamento();
    void CriarTotalizadores();
    void CriarInformacoes();
    QPushButton* Botao(QWidget* pai, const QString& texto, const QString& nome,
                       void (TfrmMDFeCadastro::*comando)());
    // "Excluir": removes the current row of the group.
    QPushButton* BotaoExcluir(QWidget* pai, const char* nome, TGrupoEdicaoMDFe Grupo);
    // The CPF and CNPJ choices (prefix + "CPF"/"CNPJ", CPF checked) and the document editor
    // whose mask and text follow them.
    void OpcoesDocumento(QWidget* pai, const char* prefixo, QRadioButton*& cpf, QRadioButton*& cnpj,
                         QLineEdit*& editor, const char* nome);
    // A municipality list searched without accents.
    platform::ui::TComboColunas* Municipios(QWidget* pai, const char* nome);
    platform::ui::TGradeDados* Grade(TGrupoEdicaoMDFe Grupo, QWidget* pai, const QString& nome,
                                     const QList<std::tuple<QString, QString, int>>& colunas);
    void Ligar(QWidget* editor, const QString& campo, TTipoCampo tipo);
    void Ligar(std::initializer_list<TCampoLigado> campos);
    void EscreverCampo(const TCampoLigado& c);
    void ExibirCampo(const TCampoLigado& c);
    void ExibirCabecalho();
    void Espelhar(TGrupoEdicaoMDFe Grupo);
    void EspelharTodos();
    void AtualizarBotoes();
    int LinhaAtual(TGrupoEdicaoMDFe Grupo);
    void ExcluirAtual(TGrupoEdicaoMDFe Grupo);
    // The pattern of the adders: an empty input takes the focus; a row appended and filled.
    void IncluirFilho(TGrupoEdicaoMDFe Grupo, QWidget* entrada, bool vazia,
                      const QList<QPair<QString, QVariant>>& valores,
                      const std::function<void()>& limpar);
    // A municipality of the list added to the group with its state.
    void IncluirMunicipio(TGrupoEdicaoMDFe Grupo, platform::ui::TComboColunas* lista,
                          const char* campoUF, const QString& uf, const char* campoMunicipio);
    // Removes the current row of the group once the question is answered yes.
    void ExcluirConfirmando(TGrupoEdicaoMDFe Grupo, const QString& pergunta);
    void CarregarUFs();
    void CarregarMunicipios(platform::ui::TComboColunas* lista, const QString& uf);
    void UFInicialMudou();
    void UFFinalMudou();
    void ProprietarioMudou();
    void OpcaoDocumentoMudou(QRadioButton* cpf, QLineEdit* editor);
    void MostrarSubEditor(framework::TfrmBasicaCadastroAba* editor);
    void FecharSubEditor(framework::TfrmBasicaCadastroAba* editor);
    void Bloquear();
    bool Rodoviario();
    QVariant ValorCabecalho(const QString& campo) const;
    void DefinirCabecalho(const QString& campo, const QVariant& valor);
    // Runs a command of a button: a database error as the validation notice, another as an
    // error.
    void Executar(const std::function<void()>& comando);

    QString FDefinicao;
    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<TEdicaoMDFeFireDAC> FEdicao;
    QList<TCampoLigado> FCampos;
    platform::db::MemoryTable FGrades[kGruposEdicaoMDFe];
    platform::ui::TGradeDados* FGradeDe[kGruposEdicaoMDFe] = {};
    QStringList FUFs;
    QPointer<TfrmMDFeReboqueCadastro> FEditorReboque;
    QPointer<TfrmMDFeValePedagioCadastro> FEditorValePedagio;
    qint64 FMarcaReboque = -1;
    bool FIncluindoValePedagio = false;
    bool FTemGravacaoConfirmada = false;
    bool FBloqueada = false;
    bool FExibindo = false;
    QString FUFMunicipiosCarregamento;
    QString FUFMunicipiosDescarregamento;
};

}  // namespace transport
