#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace products {

enum class TClassificacaoCurvaABC { abcPorValor, abcPorQuantidade };

struct TFiltroCurvaABC {
    QDate Inicio;  // invalid: not given
    QDate Fim;
    TClassificacaoCurvaABC Classificacao = TClassificacaoCurvaABC::abcPorValor;
};

struct TItemCurvaABC {
    QString Curva;  // "A", "B" or "C"
    int Codigo = 0;
    QString Referencia;
    QString Descricao;
    platform::base::Currency Quantidade;
    platform::base::Currency Valor;
    platform::base::Currency Participacao;
};

struct TDadosCurvaABC {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemCurvaABC> Itens;  // in rank order
};

class IConsultaCurvaABC {
public:
    virtual ~IConsultaCurvaABC() = default;
    virtual TDadosCurvaABC Consultar(const TFiltroCurvaABC& Filtro) = 0;
};

namespace mensagens_relatorio {
inline const QString kInformeInicial = QStringLiteral("Informe a data inicial.");
inline const QString kInformeFinal = QStringLiteral("Informe a data final.");
inline const QString kFinalAntes =
    QStringLiteral("A data final deve ser igual ou posterior à inicial.");
inline const QString kEmpresaNaoEncontrada =
    QStringLiteral("Empresa não encontrada para o cabeçalho do relatório.");
inline const QString kNenhumItemCurva =
    QStringLiteral("Nenhum item encontrado no período informado.");
inline const QString kInformeAno = QStringLiteral("Informe um ano entre 1900 e 9999.");
inline const QString kInformeMes = QStringLiteral("Informe o mês.");
}  // namespace mensagens_relatorio

// A date counts as given when it lies after the day zero of the calendar (30/12/1899).
bool DataInformada(const QDate& Data);

// The period checks shared by the reports, in order (EArgumentException).
void ValidarPeriodoRelatorio(const QDate& Inicio, const QDate& Fim);

// The checks, then the query; a ranking without items raises EInvalidOpException.
TDadosCurvaABC ValidarPeriodoCurvaABC(IConsultaCurvaABC& Consulta, const TFiltroCurvaABC& Filtro);

// The first day of the month, or its last day (EArgumentException for a year outside
// 1900..9999 or a month outside 1..12).
QDate DataDoMes(int Ano, int Mes, bool UltimoDia);

// "CURVA ABC - Análise do período de dd/mm/yyyy a dd/mm/yyyy".
QString TituloCurvaABC(const TFiltroCurvaABC& Filtro);

}  // namespace products
