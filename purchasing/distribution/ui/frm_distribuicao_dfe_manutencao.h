#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "purchasing/distribution/core/fluxo_manifestacao_dfe.h"
#include "purchasing/distribution/store/lista_distribuicao_dfe.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_consultar.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manifestar.h"

#include <QMap>
#include <QPointer>
#include <functional>

class QAction;

namespace purchasing {

inline const QString kMenuDistribuicaoDFe = QStringLiteral("btnDistribuicaoDFe");

// The texts the list shows for the stored codes.
QString TextoSituacaoDFe(const QString& Situacao);
QString TextoOperacaoDFe(const QString& Operacao);

// "Distribuição DF-e": the received NF-e by situation and search, the distribution query and
// the manifestation as tabs over the list (one at a time), the refresh of one note, archive,
// the DANFE of the stored XML, its file and the key copied. Query, manifestation, refresh and
// archive need the edit right; the manifestation sessions of tabs closed before their answer
// was stored live as long as the window.
class TfrmDistribuicaoDFeManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmDistribuicaoDFeManutencao(QWidget* parent = nullptr);
    ~TfrmDistribuicaoDFeManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // The DANFE of a stored XML with the format chosen (the program hands in the outgoing
    // invoices' viewer); without one the NF-e session previews it in its own format.
    using TVisualizarDanfe = std::function<void(QWidget* Dono, const QByteArray& XML)>;
    static void DefinirVisualizacaoDanfe(TVisualizarDanfe Visualizar);
    // The file of "Salvar XML" (tests answer it); empty: cancelled.
    using TEscolherArquivo = std::function<QString(QWidget* Dono, const QString& Sugestao)>;
    static void DefinirEscolhaArquivo(TEscolherArquivo Escolher);

    void NovoClick() {}
    void EditarClick() {}
    void ExcluirClick() {}
    void AtualizarClick();
    // The command rules of the focused row (ListaDataChange).
    void AtualizarAcoes();
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

    void btnManifestarOperacaoClick();
    void btnConsultarNotasFiscaisContaClick();
    void btnConsultarPorChaveClick();
    void btnArquivarDFeClick();
    void btnVisualizarClick();
    void BtnSalvarXMLClick();
    void btnCopiarChaveAcessoClick();

    // The search callback: the quick text and the values of the five fields.
    void FiltrarDocumentos(const QString& Texto, const QStringList& Valores);
    // Reloads with the search in force, back on the focused key when still listed.
    void AtualizarLista();
    int SituacaoAtual() const { return FSituacao; }
    QString ChaveFocada() const;

    TfrmDistribuicaoDFeConsultar* EditorConsulta() const { return FEditorConsulta.data(); }
    TfrmDistribuicaoDFeManifestar* EditorManifestacao() const { return FEditorManifestacao.data(); }
    const QMap<QString, TSessaoManifestacaoDFe>& ManifestacoesPendentes() const {
        return FManifestacoesPendentes;
    }
    void DefinirDefinicao(const QString& Definicao) { FDefinicao = Definicao; }

    QAction* btnConsultarNotasFiscaisConta = nullptr;
    QAction* btnManifestarOperacao = nullptr;
    QAction* btnConsultarPorChave = nullptr;
    QAction* btnArquivarDFe = nullptr;
    QAction* btnVisualizar = nullptr;
    QAction* BtnSalvarXML = nullptr;
    QAction* btnCopiarChaveAcesso = nullptr;

private:
    void Carregar(int Situacao, const TBuscaDistribuicaoDFe& Busca, const QString& Focar);
    QVariant Valor(const char* Campo) const;
    bool TemLinha() const;
    bool ExigirDireito();
    void ConfirmarManifestacao();
    void CancelarManifestacao();
    void GuardarSessaoPendente();
    void ConfirmarConsulta();
    void FecharConsulta();

    QMap<QString, TSessaoManifestacaoDFe> FManifestacoesPendentes;
    QPointer<TfrmDistribuicaoDFeConsultar> FEditorConsulta;
    QPointer<TfrmDistribuicaoDFeManifestar> FEditorManifestacao;
    int FSituacao = 5;
    TBuscaDistribuicaoDFe FBusca;
    bool FDestruindo = false;
    QString FDefinicao = framework::kDefinicaoConexao;
};

namespace mensagens_distribuicao {
inline const QString kBuscaRapida = QString::fromUtf8("Chave, número, CNPJ ou razão social");
inline const QString kConfiraSEFAZ =
    QString::fromUtf8("Confira a situação do documento na SEFAZ antes de tentar novamente.");
inline const QString kSemMaisDocumentos =
    QString::fromUtf8("Não existem mais documentos para consultar!");
inline const QString kNenhumXML = QString::fromUtf8(
    "Nenhum documento XML foi localizado para a nota eletrônica selecionada. A SEFAZ pode "
    "demorar algumas horas para disponibilizar o documento após a manifestação.\r\n\r\nTente "
    "novamente mais tarde!");
inline const QString kConfirmaArquivamento = QString::fromUtf8(
    "Confirma Arquivamento para a Nota Eletrônica selecionada?\r\n\r\nAtenção, não será "
    "possível importar após arquivamento!");
inline const QString kNaoLeuNota =
    QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica selecionada.");
inline const QString kSemXMLSalvar = QString::fromUtf8("O registro não possui XML para salvar.");
inline const QString kArquivoSalvo = QString::fromUtf8("Arquivo \"%1\" salvo corretamente!");
inline const QString kErroSalvarXML =
    QString::fromUtf8("Ocorreu um erro ao salvar o XML da nota:\r\n");
inline const QString kChaveCopiada =
    QString::fromUtf8("Chave de acesso copiada para a área de transferência!");
inline const QString kSemPermissao =
    QString::fromUtf8("Você não tem permissão para esta operação.");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
