#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "serviceorders/general/store/consulta_lista_os_geral_firedac.h"

#include <QPointer>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace serviceorders {

class TfrmOSGeralCadastro;
class TfrmOSGeralFechamento;
class TfrmOSGeralImpressao;

// "Ordens de Serviço": the general orders of a filter (number, customer, attendant or
// technician, and a period of entry, registration or closing; the last 30 days of entry at
// first) with the selected order's objects and its customer's phones, and every operation on
// a general order: new and edit in the embedded editor, closing, cancellation, reopening,
// export to an outgoing note, printing and the delivery receipt. Each action checks its right
// again where it runs; an export or a reopening whose commit answer was lost keeps its command
// disabled for the tab's life. One embedded tab at a time.
class TfrmOSGeralManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmOSGeralManutencao(QWidget* parent = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmOSGeralManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // Filter panel.
    QRadioButton *rbNumero = nullptr, *rbCliente = nullptr, *rbAtendente = nullptr,
                 *rbTecnico = nullptr;
    QLineEdit* edtNumeroOS = nullptr;
    QComboBox *edtCliente = nullptr, *edtAtendente = nullptr, *edtTecnico = nullptr;
    QCheckBox* chkPeriodo = nullptr;
    QComboBox* cbCampoData = nullptr;
    platform::ui::TEditorData* edtDataInicial = nullptr;
    platform::ui::TEditorData* edtDataFinal = nullptr;
    // Commands.
    QAction *cad_fecharOS = nullptr, *cad_RetornaOS = nullptr, *cad_Exportar_NF = nullptr,
            *cad_imprimir = nullptr, *cad_recibo = nullptr;
    QAction *cad_relatorio = nullptr, *cad_relatorio_itens = nullptr,
            *cad_relatorio_objetos = nullptr, *dxBarButton5 = nullptr,
            *cad_comissao_itens = nullptr, *dxBarButton3 = nullptr;
    // Details.
    platform::db::MemoryTable ClientesFiltro, AtendentesFiltro, TecnicosFiltro, qryObjeto,
        qryTelefone;
    platform::ui::TGradeDados* grdObjetos = nullptr;
    platform::ui::TGradeDados* grdTelefones = nullptr;
    QLabel* lbLegenda = nullptr;

    const TFiltroOSGeral& FiltroAplicado() const { return FFiltroAplicado; }
    int OrdemSelecionada() const;
    void CarregarLista(const TFiltroOSGeral& Filtro, int Ordem);
    void RecarregarLista();
    void AtualizarAcoes();
    // Reads the filter editors into the filter in force and reloads (the panel's Apply).
    void AplicarFiltros() { AplicarPeriodo(); }

    // The handlers (each does nothing without its right or its enabled command).
    void cad_NovoExecute();
    void cad_EditarExecute();
    void cad_ExcluirExecute();
    void cad_fecharOSClick();
    void cad_RetornaOSClick();
    void cad_Exportar_NFClick();
    void cad_imprimirClick();
    void cad_reciboClick();

    TfrmOSGeralCadastro* Ficha() const;
    TfrmOSGeralFechamento* Fechamento() const;
    TfrmOSGeralImpressao* SeletorImpressao() const;
    bool PodeFechar() const override;

    // What the preview and receipt commands open (the preview tabs by default); tests
    // replace them.
    static void DefinirVisualizacoes(std::function<void(int Ordem, int Formato)> Previa,
                                     std::function<void(int Ordem, int Objeto)> Recibo);

protected:
    void AlternarFiltrosClick() override;
    void LimparFiltrosClick() override;
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;
    void showEvent(QShowEvent* Evento) override;

private:
    void MontarFiltros();
    void MontarAcoes();
    void MontarDetalhes();
    void FormCreate();
    void CarregarDetalhes();
    QString Situacao() const;
    bool Permite(framework::TAcaoCadastroSimples Acao) const;
    void AbrirFicha(int Codigo);
    void Reler(int Ordem, const QString& Titulo, const QString& Texto);
    static int CodigoDoCombo(QComboBox* Combo);

    QString FDefinicao;
    TFiltroOSGeral FFiltroAplicado;
    QPointer<TfrmOSGeralCadastro> FFicha;
    bool FFichaNova = false;
    QPointer<TfrmOSGeralFechamento> FFechamento;
    QPointer<TfrmOSGeralImpressao> FSeletorImpressao;
    bool FExportacaoIndeterminada = false;
    bool FRetornoIndeterminado = false;
    int FOrdemDetalhes = -1;
    bool FCarregando = false;
};

namespace mensagens_lista_os_geral {
inline const QString kClienteNaoInformado = QString::fromUtf8("Cliente não informado.");
inline const QString kAtendenteNaoInformado = QString::fromUtf8("Atendente não informado.");
inline const QString kTecnicoNaoInformado = QString::fromUtf8("Técnico não informado.");
inline const QString kDataInicial = QString::fromUtf8("Data inicial não informada.");
inline const QString kDataFinal = QString::fromUtf8("Data final não informada.");
inline const QString kDataOrdem =
    QString::fromUtf8("Data final deve ser maior ou igual à data inicial.");
inline const QString kObjetoNaoEntregue = QString::fromUtf8("Este objeto ainda não foi entregue.");
inline const QString kCancelar =
    QString::fromUtf8("%1, Deseja realmente efetuar o cancelamento desta O.S. ?");
inline const QString kRetornar =
    QString::fromUtf8("Deseja realmente efetuar o retorno da OS selecionada?");
inline const QString kExportar =
    QString::fromUtf8("Deseja exportar esta ordem de serviço para Nota Fiscal de Saída?");
inline const QString kAtualizeOrdem = QString::fromUtf8("Atualize a lista para conferir a ordem. ");
inline const QString kAtualizeSituacao =
    QString::fromUtf8("Atualize a lista para conferir a situação. ");
}  // namespace mensagens_lista_os_geral

inline const QString kMenuOSGeral = QStringLiteral("btnOrdemServicos");

}  // namespace serviceorders
