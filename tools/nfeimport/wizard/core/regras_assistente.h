#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The rules of the import wizard that need no window: its pages and buttons, the checks of
// the pages with their messages, the supplier page's texts, the status query's panel and the
// question before the import.
namespace tools::nfeimport {

namespace textos_assistente {
inline const QString kTituloPrograma =
    QStringLiteral("Assistente de importação de nota fiscal eletrônica");
inline const QString kTituloJanela =
    QStringLiteral("Assistente de importação de Nota Fiscal Eletrônica");
inline const QString kCabecalho = QStringLiteral("Importação de Nota de Entrada");
inline const QString kSemNota =
    QStringLiteral("Selecione primeiro a nota fiscal eletrônica com a qual deseja trabalhar.");
inline const QString kSemDataEntrada = QStringLiteral("Informe a data de entrada da nota fiscal.");
inline const QString kEntradaAntesEmissao =
    QStringLiteral("A data de entrada deve ser maior ou igual a data de emissão.");
inline const QString kSemNatureza = QStringLiteral("Informe a natureza da operação.");
inline const QString kAtualizarFornecedor =
    QStringLiteral("O dados do fornecedor serão atualizados, deseja continuar?");
inline const QString kNovoFornecedor =
    QStringLiteral("Um novo fornecedor será cadastrado, deseja continuar?");
inline const QString kFornecedorAtualizado = QStringLiteral("Fornecedor atualizado com sucesso!");
inline const QString kFornecedorCadastrado = QStringLiteral("Fornecedor cadastrado com sucesso!");
inline const QString kPainelAtualizado = QStringLiteral("Dados do fornecedor serão atualizados.");
inline const QString kPainelNovo = QStringLiteral("Novo cadastro de fornecedor.");
inline const QString kNaoCadastrados = QStringLiteral(
    "Não é possível continuar porque os seguintes itens não se encontram cadastrados:<br>");
inline const QString kSemGrade = QStringLiteral(
    "Não é possível continuar porque os seguintes itens não foram setadas as quantidades da "
    "grade:<br>");
inline const QString kSemCSOSN = QStringLiteral(
    "Não é possível continuar porque os seguintes itens não foram informados o CSOSN:<br>");
inline const QString kCFOPInvalido = QStringLiteral(
    "Não é possível continuar porque os seguintes itens não foram informados o CFOP "
    "Inválido:<br>");
inline const QString kVencimentoAntesEmissao = QStringLiteral("Erro, data menor que a Emissão.");
inline const QString kPerguntaImportar =
    QStringLiteral("Deseja realmente efetuar o lançamento da nota fiscal eletrônica?");
inline const QString kPerguntaImportarAnulada = QStringLiteral(
    "A SEFAZ informou que esta nota fiscal eletrônica está %1 (Status %2 - %3). Deseja "
    "realmente efetuar o lançamento da nota fiscal eletrônica?");
inline const QString kJaDigitada =
    QStringLiteral("Nota fiscal eletrônica já se encontra digitada no sistema.");
inline const QString kAguarde =
    QStringLiteral("Aguarde. Efetuando o lançamento da nota fiscal eletrônica.");
inline const QString kSucesso =
    QStringLiteral("Lançamento da nota eletrônica efetuado com sucesso.");
inline const QString kNaoFechada = QStringLiteral(
    "Lançamento da nota eletrônica efetuado, mas a nota não pôde ser fechada e ficou em "
    "aberto:<br>%1");
inline const QString kFalhaImportacao =
    QStringLiteral("Ocorreu o seguinte erro ao efetuar o lançamento da nota eletrônica.<br><br>%1");
inline const QString kErroDeletarArquivo = QStringLiteral("erro ao deletar arquivo\r\r%1");
inline const QString kErroLeitura = QStringLiteral("Ocorreu o seguinte erro:<br>%1");
inline const QString kSemChave =
    QStringLiteral("Nota fiscal selecionada não possui chave de acesso, não é possível continuar.");
inline const QString kConsultaFalhou = QStringLiteral("Não foi possível efetuar a consulta.");
inline const QString kConsultaOutra =
    QStringLiteral("Não foi possível efetuar a consulta: Status %1 - %2");
inline const QString kErroConsulta =
    QStringLiteral("Ocorreu o seguinte erro ao tentar efetuar a consulta:<br><br>%1");
}  // namespace textos_assistente

// The five pages, in order.
enum class TPaginaAssistente { Arquivo = 1, Fornecedor, Produtos, Duplicatas, Conferencia };

QString LegendaPagina(TPaginaAssistente pagina);
// The page "Avançar" leads to from a page whose check passed (the installments page only when
// the note has installments); Conferencia leads nowhere (it imports).
TPaginaAssistente ProximaPagina(TPaginaAssistente atual, bool temDuplicatas);
// "Voltar" is enabled only on the supplier page; "Avançar" reads "Importar" on the last.
bool VoltarHabilitado(TPaginaAssistente pagina);
QString LegendaAvancar(TPaginaAssistente pagina);

// A failed check: the control to focus and the message.
struct TFalhaPagina {
    QString Campo;
    QString Mensagem;
};
// Page 1, in order: a loaded note, an entry date, not before the issue (as calendar days), a
// nature of operation.
std::optional<TFalhaPagina> ValidarPaginaArquivo(bool notaCarregada, const QDate& entrada,
                                                 const QDate& emissao, const QString& natureza);
// Page 3: the first list of offending items that is not empty, with its message (the grade's
// list only unless the grade is ignored); empty when the page passes.
QString ValidarPaginaProdutos(const QString& naoCadastrados, const QString& semGrade,
                              const QString& semCSOSN, const QString& cfopInvalido,
                              bool ignorarGrade);
// A due date of an installment may not come before the issue.
bool VencimentoValido(const QDate& vencimento, const QDate& emissao);

// The supplier page's question, its status panel (text and colour) and the success box.
QString PerguntaFornecedor(int codigoFornecedor);
enum class TCorPainel { Azul, Verde, Vermelho };
struct TPainel {
    QString Texto;
    TCorPainel Cor = TCorPainel::Vermelho;
};
TPainel PainelFornecedor(int codigoFornecedor);

// What the status query answered for the note.
struct TSituacaoConsultada {
    int Status = 0;
    QString Motivo;
};
// The result panel of a status answer: 100 "AUTORIZADA" on blue, 101 "CANCELADA" and 110
// "DENEGADA" on red, any other the generic text on red.
TPainel PainelSituacao(const TSituacaoConsultada& situacao);
// "CANCELADA" for a cancellation (101, 151, 155), "DENEGADA" for a denial (110, 301, 302, 303),
// empty otherwise.
QString SituacaoAnulada(int status);
// The question before the import: the plain one, or, when this run's query found the note
// cancelled or denied, the one that names it (asked with "Não" as the default).
QString PerguntaImportacao(const std::optional<TSituacaoConsultada>& situacao, bool& padraoNao);

}  // namespace tools::nfeimport
