#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/lists/store/consulta_manutencao_os_mecanica_firedac.h"

#include <QPointer>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSpinBox;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace serviceorders {

class TfrmOrdemServicoCadastro;
class TfrmOrdemServicoImpressao;
enum class TFormatoImpressaoOrdemServico;

// "Ordens de Serviço Mecânica": the workshop orders of one criterion (number, requisition,
// plate, customer, or a period of one of the four dates; the entries of the last 30 days at
// first). New and edit in the embedded order editor (orders not open only viewed), deletion
// after a question, the print tab and its preview, and the export of an open order to an
// outgoing note. Delivered rows navy, closed green, cancelled red.
class TfrmOrdemServicoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmOrdemServicoManutencao(QWidget* parent = nullptr,
                                        const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmOrdemServicoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    QRadioButton* rbtNumeroOS = nullptr;
    QRadioButton* rbtNumeroRequisicao = nullptr;
    QRadioButton* rbtPlacaCarro = nullptr;
    QRadioButton* rbtCliente = nullptr;
    QRadioButton* rbtData = nullptr;
    QSpinBox* edtNumeroOS = nullptr;
    QLineEdit* edtNumeroRequisicao = nullptr;
    QLineEdit* edtPlacaCarro = nullptr;
    registrations::TLookupCodigo* edtCliente = nullptr;
    QComboBox* edtDataTipo = nullptr;
    platform::ui::TEditorData* edtDataInicial = nullptr;
    platform::ui::TEditorData* edtDataFinal = nullptr;
    QAction* btnImprimir = nullptr;
    QAction* cad_Exportar_NF = nullptr;
    QMenu* barRelatorio = nullptr;
    QAction* btnOrdensServico = nullptr;
    platform::db::MemoryTable Clientes;

    const TFiltroManutencaoOSMecanica& Filtro() const { return FFiltro; }
    TfrmOrdemServicoCadastro* Ficha() const;
    TfrmOrdemServicoImpressao* SeletorImpressao() const;
    bool ExportacaoIndeterminada() const { return FExportacaoIndeterminada; }

    void FormCreate();
    void Atualizar();
    void AtualizarAcoes();
    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void btnImprimirClick();
    void cad_Exportar_NFClick();
    void btnOrdensServicoClick();
    void LiberarControlesOpcao();
    void LimparFiltrosClick() override;
    int OrdemAtual() const;

    // Where the preview opens (the preview tab by default); tests record it.
    using TPrevia = std::function<void(int Codigo, TFormatoImpressaoOrdemServico Formato)>;
    static void DefinirPrevia(TPrevia Previa);
    // Where the listing report opens (its tab under "btnOrdemServico" by default).
    static void DefinirAberturaListagem(std::function<void()> Abrir);

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    void Consultar(const TFiltroManutencaoOSMecanica& Filtro, int Posicionar = 0);
    void AbrirFicha(int Codigo);
    QString Situacao() const;

    QString FDefinicao;
    TFiltroManutencaoOSMecanica FFiltro;
    QPointer<TfrmOrdemServicoCadastro> FFicha;
    bool FFichaNova = false;
    QPointer<TfrmOrdemServicoImpressao> FSeletorImpressao;
    bool FExportacaoIndeterminada = false;
    bool FAtualizando = false;
};

inline const QString kMenuOrdemServicoMecanica = QStringLiteral("btnOrdemServico");

namespace mensagens_manutencao_os_mecanica {
inline const QString kNumeroNaoInformado = QString::fromUtf8("Número da OS não informado.");
inline const QString kRequisicaoNaoInformada =
    QString::fromUtf8("Número da requisição não informado.");
inline const QString kPlacaNaoInformada = QString::fromUtf8("Placa não informada.");
inline const QString kClienteNaoInformado = QString::fromUtf8("Cliente não informado.");
inline const QString kPeriodoInvalido = QString::fromUtf8("Informe um período válido.");
inline const QString kTipoData = QString::fromUtf8("Selecione o tipo de data.");
inline const QString kPerguntaExcluir = QString::fromUtf8("Deseja excluir a ordem selecionada?");
inline const QString kPerguntaExportar =
    QString::fromUtf8("Deseja exportar esta ordem de serviço para Nota de Saída?");
inline const QString kOrdemGravada = QString::fromUtf8("Atualize a lista para conferir a ordem. ");
inline const QString kOrdemExportada =
    QString::fromUtf8("Atualize a lista para conferir a situação. ");
}  // namespace mensagens_manutencao_os_mecanica

}  // namespace serviceorders
