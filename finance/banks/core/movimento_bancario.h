#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace finance {

// One posting on a company bank account (a row of TB_BANCO_MOVIMENTO). Dates without a value
// are invalid.
struct TMovimentoBancario {
    int Codigo = 0;  // 0 for a new movement
    int Conta = 0;
    int Natureza = 0;
    int UsuarioInclusao = 0;
    QDate Lancamento;
    QDate Vencimento;
    QDate Conciliacao;
    QString Operacao;  // CHQ, DEP, DEB, CRD
    QString Documento;
    QString Historico;
    platform::base::Currency Valor;
};

inline const QString kMenuBancoMovimento = QStringLiteral("btnBancoConciliacao");
inline constexpr int kLimiteDocumentoMovimento = 20;
inline constexpr int kLimiteHistoricoMovimento = 200;

// The write of a movement was committed but its confirmation was lost.
class EGravacaoMovimentoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};
class EExclusaoMovimentoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};
class EConciliacaoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_movimento {
inline const QString kOperadorNaoIdentificado =
    QString::fromUtf8("O operador atual não foi identificado.");
inline const QString kCampoLongo = QString::fromUtf8("O campo %1 deve ter até %2 caracteres.");
inline const QString kIndisponivelGravacao = QString::fromUtf8(
    "O movimento não está disponível para gravação: ele foi conciliado ou excluído.");
inline const QString kSemCodigo =
    QString::fromUtf8("A gravação não retornou o código do movimento.");
inline const QString kGravacaoIndeterminada = QString::fromUtf8(
    "Não foi possível confirmar a gravação do movimento. Confira o extrato antes de repetir. ");
inline const QString kSelecioneMovimento = QString::fromUtf8("Selecione um movimento bancário.");
inline const QString kIndisponivelExclusao = QString::fromUtf8(
    "O movimento não está disponível para exclusão. Atualize a lista e confira a conciliação.");
inline const QString kExclusaoIndeterminada = QString::fromUtf8(
    "Não foi possível confirmar a exclusão do movimento. Atualize a lista antes de repetir. ");
inline const QString kMovimentoIndisponivel =
    QString::fromUtf8("O movimento selecionado não está mais disponível.");
inline const QString kConfiraConciliacao =
    QString::fromUtf8("Confira o movimento, a conta e o operador.");
inline const QString kInformeDataConciliacao = QString::fromUtf8("Informe a data de conciliação.");
inline const QString kIndisponivelConciliacao =
    QString::fromUtf8("O movimento selecionado não está disponível para conciliação.");
inline const QString kConciliacaoAlterada = QString::fromUtf8(
    "O movimento foi alterado em outra sessão. Atualize a lista e confira a conciliação.");
inline const QString kConciliacaoIndeterminada = QString::fromUtf8(
    "Não foi possível confirmar a conciliação. Confira o extrato antes de repetir. ");
inline const QString kAtualizeSaldo = QString::fromUtf8("Atualize a lista para conferir o saldo. ");
}  // namespace mensagens_movimento

// The operation codes and their captions, in the editor's order.
struct TOperacaoBancaria {
    const char* Codigo;
    const char* Legenda;
    const char* Tipo;
};
const QVector<TOperacaoBancaria>& OperacoesBancarias();
// "D" (CHQ, DEB), "C" (DEP, CRD) or empty for any other code.
QString TipoOperacaoBancaria(const QString& Operacao);
// A new movement of the user dated on Data, operation "CHQ".
TMovimentoBancario CriarMovimentoBancario(int Usuario, const QDate& Data);
// The captions of the missing fields, in the record's order.
QStringList CamposObrigatoriosMovimento(const TMovimentoBancario& Movimento);

// ---- The statement ----

struct TFiltroExtratoBancario {
    int Conta = 0;
    QDate Inicio;
    QDate Fim;
};

struct TContaExtratoBancario {
    int Codigo = 0;
    QString Descricao;  // nickname / branch / number, each trimmed
};

struct TItemExtratoBancario {
    QString Documento;
    QVariant Vencimento;  // QDate or null
    QString Historico;
    QString Operacao;
    QString Situacao;
    QString TipoOperacao;
    QVariant Valor;  // Currency or null
    QVariant Saldo;  // Currency or null
};

struct TDadosExtratoBancario {
    QString RazaoSocial;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QVector<TItemExtratoBancario> Itens;
};

inline const QString kMsgSelecioneConta = QStringLiteral("Selecione uma conta.");
inline const QString kMsgNenhumLancamento =
    QString::fromUtf8("Nenhum lançamento encontrado para os filtros informados.");
inline const QString kMsgSelecioneContaBancaria =
    QString::fromUtf8("Selecione uma conta bancária.");
inline const QString kMsgPeriodoInvalido = QString::fromUtf8("Informe um período válido.");

// The statement filter's checks, in order (EArgumentException): an account, the start, the
// end, the end not before the start.
void ValidarFiltroExtratoBancario(const TFiltroExtratoBancario& Filtro);

}  // namespace finance
