// Times of the batch liquidation of card receivables (plain timings, median of five rounds):
// 500 open entries liquidated into one bank account in one request (each entry's guarded
// update, its read with the card, one reconciled bank credit, the commit), on the embedded
// engine and, when the environment names the test server (BO_TEST_FB_*), over TCP; beside the
// floor of the same run: the 500 guarded updates through one prepared statement and one commit.
#include "finance/cards/store/liquidacao_cartao.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

using platform::db::Connection;
using platform::db::Query;

// Carregar numbers the entries 1 to 500 from this count, but the where clause in Reabrir and the
// printed labels spell out 500, so a new count has to be changed there too.
constexpr int kLancamentos = 500;
constexpr int kRodadas = 5;

using testsupport::RegistrarDefinicao;

// Fills an empty database with the bank, account 5, the TBNATLANCAMENTO row 30, card 3 and the
// open entries. Medir runs it once per database, before the rounds, and relies on these fixed keys
// when it asks for the liquidation.
void Carregar(const platform::db::ConnectionParams& p) {
    Connection c(p);
    c.ExecSQL(
        "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (237, "
        "'BANCO BRADESCO', 'BRADESCO')");
    c.ExecSQL(
        "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) values "
        "(5, 237, 'C', '0001', '12345-6')");
    c.ExecSQL(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (30, 'CARTOES', 'C', 'R')");
    c.ExecSQL(
        "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, 'VISA "
        "CREDITO', 'C')");
    // The 500 inserts share one transaction and one prepared statement, which keeps the untimed
    // set-up short.
    c.StartTransaction();
    Query q(c);
    q.SetSQL(
        "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_IDCARTAO, CTC_NSU, "
        "CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, CTC_DTTRANSACAO, CTC_HRTRANSACAO, "
        "CTC_DTVENCIMENTO, CTC_VALOR, CTC_ECFNUMERO, CTC_ECFCUPOM) values (:ID, 'A', 3, :NSU, "
        ":AUT, 1, 1, current_date - 30, '10:00', current_date, :VALOR, 0, 0)");
    q.Prepare();
    for (int i = 1; i <= kLancamentos; ++i) {
        q.ParamByName("ID").SetValue(i);
        q.ParamByName("NSU").SetValue(QString::number(100000 + i));
        q.ParamByName("AUT").SetValue(QStringLiteral("AUT%1").arg(i));
        // Amounts run from 10 to 99 and then start over: entry 89 gets 99, entry 90 gets 10.
        q.ParamByName("VALOR").SetValue(
            QVariant::fromValue(platform::base::Currency::FromInt(10 + i % 90)));
        q.ExecSQL();
    }
    c.Commit();
}

// Puts the entries back to 'A' without a liquidation date and empties the bank movements. It must
// run before each measurement, because the guarded update matches only rows in 'A': after a first
// pass it would find nothing to change and the time would mean nothing.
void Reabrir(const platform::db::ConnectionParams& p) {
    Connection c(p);
    c.ExecSQL(
        "update TBCARTAOCONTROLE set CTC_SITUACAO = 'A', CTC_DTLIQUIDACAO = null where "
        "CTC_IDCARTAOCONTROLE <= 500");
    c.ExecSQL("delete from TB_BANCO_MOVIMENTO");
}

void Medir(const QString& rotulo, const platform::db::ConnectionParams& p,
           const QString& definicao) {
    // The liquidation object takes a definition name instead of parameters, so the name is
    // registered before the first round builds one.
    RegistrarDefinicao(definicao, p);
    Carregar(p);
    QVector<qint64> codigos;
    for (int i = 1; i <= kLancamentos; ++i)
        codigos.append(i);
    std::vector<double> lote, base;
    for (int r = 0; r < kRodadas; ++r) {
        Reabrir(p);
        {
            QElapsedTimer t;
            // The clock starts after Reabrir has finished and before the liquidation object is
            // built, so the object's set-up is part of the figure.
            t.start();
            finance::TLiquidacaoCartaoFireDAC liquidacao(definicao);
            // 5 and 30 are the keys of the account and the TBNATLANCAMENTO row inserted by
            // Carregar.
            finance::LiquidarLancamentosCartao(liquidacao, codigos, 5, 30, false, 1,
                                               QDate::currentDate());
            lote.push_back(Ms(t));
        }
        // The batch has just liquidated the entries; they are reopened so that the floor also
        // updates 500 matching rows.
        Reabrir(p);
        QElapsedTimer t;
        t.start();
        // Opening the connection, preparing the statement and committing all fall inside the
        // floor's time.
        Connection c(p);
        c.StartTransaction();
        Query q(c);
        q.SetSQL(
            "update TBCARTAOCONTROLE set CTC_SITUACAO = 'L', CTC_DTLIQUIDACAO = current_date "
            "where CTC_IDCARTAOCONTROLE = :ID and CTC_SITUACAO = 'A'");
        q.Prepare();
        for (int i = 1; i <= kLancamentos; ++i) {
            q.ParamByName("ID").SetValue(i);
            q.ExecSQL();
        }
        c.Commit();
        base.push_back(Ms(t));
    }
    std::printf("%-9s 500 card entries liquidated in one request: %8.1f ms (goal < 2000)\n",
                qPrintable(rotulo), Mediana(lote));
    std::printf("%-9s floor: 500 guarded updates, one commit:      %8.1f ms\n", qPrintable(rotulo),
                Mediana(base));
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // every figure out at once
    QCoreApplication app(argc, argv);
    {
        // The block destroys the embedded database object before the server is tried.
        const bench::BancoNovo banco(QStringLiteral("cartao.fdb"));
        Medir(QStringLiteral("embedded"), banco.params, QStringLiteral("CartaoBenchEmbarcado"));
    }
    if (testsupport::BancoTeste::ServidorDisponivel()) {
        // A failure on the server is printed as "not measured" and the program still returns 0, so
        // the embedded figures already printed stand.
        try {
            testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
            Medir(QStringLiteral("TCP"), servidor.Params(), QStringLiteral("CartaoBenchTCP"));
        } catch (const std::exception& e) {
            std::printf("TCP: not measured (%s)\n", e.what());
        }
    } else {
        std::printf("TCP: no test server in the environment (BO_TEST_FB_*), not measured\n");
    }
    return 0;
}
