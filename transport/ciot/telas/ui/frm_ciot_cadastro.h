#pragma once

#include <QPointer>
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/telas/core/ficha_ciot.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace dfe {
class TFxDFeReport;
}

namespace framework {
class TCampoSenha;
}

namespace platform::ui {
class TComboColunas;
class TEditorDataHora;
class TGradeDados;
}  // namespace platform::ui

namespace transport {

// An editable grid of the tab: rows appended with Ins or its "+" button, the current one
// deleted with Ctrl+Del or "-"; a cell still being typed is posted before the grid is read.
class TGradeFichaCIOT : public QTableWidget {
    Q_OBJECT
public:
    explicit TGradeFichaCIOT(const QStringList& titulos, QWidget* parent = nullptr);
    // Commits the open cell editor, if any, to its cell.
    void PostarEdicao();
    void IncluirLinha();
    void ExcluirLinha();
    void DefinirSomenteLeitura(bool somenteLeitura);
    bool SomenteLeitura() const { return FSomenteLeitura; }
    QString Texto(int linha, int coluna) const;
    QVariant Dado(int linha, int coluna) const;
    void DefinirDado(int linha, int coluna, const QVariant& valor);
    // The cell editor the grid's delegate opened last.
    void RegistrarEditor(QWidget* editor) { FEditor = editor; }
    QWidget* EditorAberto() const {
        return state() == QAbstractItemView::EditingState ? FEditor.data() : nullptr;
    }
    // Called after every row posted (a cell changed) and every delete.
    std::function<void()> AoAlterar;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool FSomenteLeitura = false;
    QPointer<QWidget> FEditor;
};

// "Operação de transporte (CIOT)": one CIOT transport operation draft edited page by page,
// embedded in the CIOT list or shown as a modal dialog from a manifest. A stored operation that
// is no longer a draft, or whose last attempt is pending, opens read-only.
class TfrmCIOTCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCIOTCadastro(QWidget* parent = nullptr);
    ~TfrmCIOTCadastro() override;

    void AbrirOperacao(const TRascunhoCIOT& dados, const TDependenciasCIOT& dependencias,
                       int usuario, bool podeIncluir, bool podeEditar);
    // The CIOT of a road manifest, from its edit tab, under the session user's rights on the
    // MDF-e menu item: the id of a confirmed operation to link to the manifest, or 0. A
    // pending attempt is settled first when the user asks; a draft is edited in this tab
    // shown as a modal dialog (saving alone links nothing). Refusals are database errors with
    // the system's texts, for the manifest tab to show.
    static std::int64_t AbrirDoMDFe(QWidget* AOwner, int Numero, int Serie,
                                    const TDependenciasCIOT& Dependencias);
    void Abrir(const TRascunhoCIOT& dados);
    TRascunhoCIOT LerRascunho();
    bool PersistirRascunho();
    std::int64_t Operacao() const { return FOriginal.Id; }
    void FocarCampoInicialPendente(const TRascunhoCIOT& dados);
    bool SomenteLeitura() const { return FSomenteLeitura; }

    // The history page: the summary line, the events newest first with the current one's
    // message, and the linked manifests.
    void ExibirHistorico(const TResumoHistoricoCIOT& resumo);
    void AlterarEventoHistorico();
    void ImprimirAvisoTransportador();
    // The print settings of the notice: the print dialog, then the printer (no preview).
    dfe::TFxDFeReport& ImpressaoAviso() { return *FImpressaoAviso; }

    void AtualizarCanaisClick();
    void BuscarRNTRCClick();
    void CalculadoraFreteClick();

    // Opens the ANTT freight calculator's address (default: the default browser, http or https
    // only). Tests record it instead.
    std::function<void(const QString&)> AbrirEndereco;

    // Memory tables of the tab.
    platform::db::MemoryTable Configuracoes;
    platform::db::MemoryTable Municipios;
    platform::db::MemoryTable Eventos;
    platform::db::MemoryTable Manifestos;

    QTabWidget* pgCIOT = nullptr;
    QWidget* tbsIdentificacao = nullptr;
    QWidget* tbsRota = nullptr;
    QWidget* tbsFrete = nullptr;
    QWidget* tbsParcelas = nullptr;
    QWidget* tbsMotoristas = nullptr;
    QWidget* tbsImplementos = nullptr;
    QWidget* tbsDeclaracao = nullptr;
    QWidget* tbsHistorico = nullptr;
    QWidget* pnIdentificacao = nullptr;
    QWidget* pnRota = nullptr;
    QWidget* pnFrete = nullptr;
    QWidget* CamposANTT = nullptr;
    QWidget* CamposPamcard = nullptr;

    QLabel* OrigemDosDados = nullptr;
    platform::ui::TComboColunas* edConfiguracao = nullptr;
    QComboBox* edModalidade = nullptr;
    QLineEdit* edContratante = nullptr;
    QLineEdit* edContratado = nullptr;
    QPlainTextEdit* edContratantesAdicionais = nullptr;
    QLineEdit* edRNTRC = nullptr;
    QPushButton* btBuscarRNTRC = nullptr;
    QPushButton* btAtualizarCanais = nullptr;

    QLineEdit* edPlaca = nullptr;
    QSpinBox* edEixos = nullptr;
    QLabel* lblProdutoPredominanteOrigem = nullptr;
    platform::ui::TComboColunas* edMunicipioOrigem = nullptr;
    platform::ui::TComboColunas* edMunicipioDestino = nullptr;
    QLineEdit* edCEPOrigem = nullptr;
    QLineEdit* edCEPDestino = nullptr;
    platform::ui::TEditorDataHora* edInicio = nullptr;
    platform::ui::TEditorDataHora* edFim = nullptr;
    QDoubleSpinBox* edDistancia = nullptr;
    QDoubleSpinBox* edPeso = nullptr;
    QLineEdit* edNaturezaCarga = nullptr;
    QLineEdit* edNCM = nullptr;
    QLineEdit* edLatitudeOrigem = nullptr;
    QLineEdit* edLongitudeOrigem = nullptr;
    QLineEdit* edLatitudeDestino = nullptr;
    QLineEdit* edLongitudeDestino = nullptr;

    QDoubleSpinBox* edFrete = nullptr;
    QComboBox* edMeioPagamento = nullptr;
    QLineEdit* edFavorecido = nullptr;
    QLabel* lbValorPagamento = nullptr;
    QDoubleSpinBox* edValorPagamento = nullptr;
    QDoubleSpinBox* edTotalParcelas = nullptr;
    QLineEdit* edContrato = nullptr;
    QCheckBox* ckPagamentoAPrazo = nullptr;
    QDoubleSpinBox* edValePedagio = nullptr;
    QPushButton* btCalculadoraFrete = nullptr;

    TGradeFichaCIOT* grdParcelas = nullptr;
    TGradeFichaCIOT* grdMotoristas = nullptr;
    TGradeFichaCIOT* grdDocumentos = nullptr;
    TGradeFichaCIOT* grdImplementos = nullptr;

    QLabel* lbResumoHistorico = nullptr;
    platform::ui::TGradeDados* grdEventos = nullptr;
    QPlainTextEdit* edMensagemRetorno = nullptr;
    QPushButton* btImprimirAviso = nullptr;
    platform::ui::TGradeDados* grdManifestos = nullptr;

    // Declaration, ANTT and eFrete panel.
    QLabel* lbReferencia = nullptr;
    QLineEdit* edReferencia = nullptr;
    QLineEdit* edDestinatario = nullptr;
    QComboBox* edTipoCarga = nullptr;
    QLabel* lblCodigoPagamento = nullptr;
    QLineEdit* edCodigoPagamento = nullptr;
    framework::TCampoSenha* edChavePix = nullptr;
    QLineEdit* edIdentificadorPix = nullptr;
    QLineEdit* edBanco = nullptr;
    QLineEdit* edAgencia = nullptr;
    framework::TCampoSenha* edConta = nullptr;
    QComboBox* edEmbalagem = nullptr;
    platform::ui::TEditorDataHora* edDataLiberacao = nullptr;
    QCheckBox* ckAltoDesempenho = nullptr;
    QCheckBox* ckRetornoVazio = nullptr;
    QCheckBox* ckConferiPagamento = nullptr;
    QPushButton* btDeclararANTT = nullptr;
    // Declaration, Pamcard panel.
    QLineEdit* edPamReferencia = nullptr;
    QLineEdit* edPamUnidade = nullptr;
    QLineEdit* edPamCategoria = nullptr;
    QComboBox* edPamTipoCarga = nullptr;
    QLineEdit* edPamItemFrete = nullptr;
    QLineEdit* edPamNome = nullptr;
    QLineEdit* edPamLogradouro = nullptr;
    QLineEdit* edPamNumero = nullptr;
    QLineEdit* edPamBairro = nullptr;
    QLineEdit* edPamCEP = nullptr;
    QLineEdit* edPamDDD = nullptr;
    QLineEdit* edPamTelefone = nullptr;
    QLineEdit* edPamBanco = nullptr;
    QLineEdit* edPamAgencia = nullptr;
    framework::TCampoSenha* edPamConta = nullptr;
    QLineEdit* edPamCodigoPagamento = nullptr;
    QCheckBox* ckPamAltoDesempenho = nullptr;
    QCheckBox* ckPamRetornoVazio = nullptr;
    QCheckBox* ckPamConferiPagamento = nullptr;
    QPushButton* btDeclararPamcard = nullptr;

    // The declaration page (run by AbrirOperacao for an editable draft).
    void PrepararCamposDeclaracao(const QStringList& tiposCarga);
    void AtualizarAcessoDeclaracao();
    void AtualizarCamposPagamento();
    // On every change of page: the favoured party's contact from the registrations into the
    // Pamcard panel (only the editors still empty).
    void PreencherContatoPamcard();
    // The three channels' complements as the panels hold them.
    TDadosDeclaracaoCIOT LerDeclaracao();
    // Saves and declares the draft from one of the "Declarar em homologação" buttons.
    void DeclararNaFicha(QPushButton* botao);
    std::int64_t OperacaoConfirmada() const { return FOperacaoConfirmada; }
    // Run after a confirmed declaration in a modal tab (it closes with OK).
    std::function<void()> AoConfirmarDeclaracao;
    QString CanalDeclaracao() const { return FCanalDeclaracao; }

    // Run by a change of the chosen configuration (the declaration page follows it).
    std::function<void()> AoMudarConfiguracao;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The pages of the tab, in the column of its page.
    void CriarPaginas(QVBoxLayout* corpo);
    void CriarRota();
    void CriarDeclaracao();
    QWidget* CriarPagina(const QString& titulo, QWidget*& painel);
    void CarregarConfiguracoes();
    void CarregarMunicipios();
    void PreencherMunicipios(platform::ui::TComboColunas& lista);
    void SelecionarMunicipio(platform::ui::TComboColunas& lista, int ibge);
    int MunicipioEscolhido(const platform::ui::TComboColunas& lista) const;
    void EscolherConfiguracao(std::int64_t chave);
    std::int64_t ConfiguracaoEscolhida() const;
    void MostrarValores(const TValoresFichaCIOT& v);
    TValoresFichaCIOT LerValores();
    void PagamentoAPrazoMudou();
    void AtualizarTotalParcelas();
    QList<TParcelaFichaCIOT> ParcelasDaGrade();
    void DefinirSomenteLeitura();
    // After an unknown outcome: neither saving nor declaring again.
    void BloquearGravacao();
    void MostrarPagina(QWidget* pagina);
    void ConfiguracaoMudou();
    void CarregarHistorico();
    QString AvisoDoEvento() const;

    TRascunhoCIOT FOriginal;
    TDependenciasCIOT FDependencias;
    std::unique_ptr<dfe::TFxDFeReport> FImpressaoAviso;
    int FUsuario = 0;
    bool FPodeIncluir = false;
    bool FPodeEditar = false;
    std::int64_t FOperacaoConfirmada = 0;
    QString FCanalDeclaracao;
    QString FFavorecidoPamcard;
    bool FSomenteLeitura = false;
    bool FFocado = false;
    bool FDeclaracaoPreparada = false;
};

}  // namespace transport
