#include "banking/boleto_dm/store/config_boleto_firedac.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;

class ConfigBoletoStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
    }
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override { Executar(QStringLiteral("delete from TB_CONFIG_BOLETO")); }

    static void Executar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        platform::db::Query q(c);
        q.SetSQL(sql);
        q.SetParamValues(valores);
        q.ExecSQL();
    }

    // The row as the screen edits it: a copy of the read, and the values read in order.
    struct Edicao {
        MemoryTable dados;
        QVariantList originais;
        bool inclusao = false;
    };
    static Edicao Abrir() {
        Edicao e;
        framework::TConsultaComConexao consulta = AbrirConfiguracaoBoleto();
        e.inclusao = consulta->Eof();
        if (!e.inclusao) {
            for (int i = 0; i < consulta->FieldCount(); ++i) {
                e.originais << consulta->Fields(i).Value();
            }
        }
        e.dados.CopyFrom(consulta.Consulta());
        if (e.inclusao) {
            e.dados.Append();
        } else {
            e.dados.First();
        }
        return e;
    }
    static QVariant Lido(const QString& coluna) {
        framework::TConsultaComConexao consulta = AbrirConfiguracaoBoleto();
        return consulta->Eof() ? QVariant() : consulta->FieldByName(coluna).Value();
    }
    static int Linhas() {
        platform::db::Connection c(banco_->Params());
        c.Open();
        platform::db::Query q(c);
        q.Open(QStringLiteral("select count(*), min(ID) from TB_CONFIG_BOLETO"));
        return q.Fields(0).AsInteger() * 10 + q.Fields(1).AsInteger();
    }
    static QString Falha(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return {};
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
};

TEST_F(ConfigBoletoStore, AnEmptyTableReadsEmptyAndTheFirstSaveInsertsRowOne) {
    Edicao e = Abrir();
    ASSERT_TRUE(e.inclusao);
    EXPECT_EQ(ColunasConfigBoleto().size(), 19);
    e.dados.SetValue(QStringLiteral("ID_BANCO"), QStringLiteral("cobBradesco"));
    e.dados.SetValue(QStringLiteral("AGENCIA"), QStringLiteral("1234"));
    e.dados.SetValue(QStringLiteral("PERCENTUAL_MULTA"),
                     QVariant::fromValue(Currency::FromRaw(20000)));
    e.dados.SetValue(QStringLiteral("PERCENTUAL_JUROS"),
                     QVariant::fromValue(Currency::FromRaw(12345)));
    e.dados.SetValue(QStringLiteral("MENSAGEM"), QStringLiteral("Linha 1\nLinha 2"));
    e.dados.SetValue(QStringLiteral("LAYOUT_CNAB"), 1);
    GravarConfiguracaoBoleto(e.dados, true, {});
    EXPECT_EQ(Linhas(), 11);  // one row, ID 1
    EXPECT_EQ(Lido(QStringLiteral("ID_BANCO")).toString(), QStringLiteral("cobBradesco"));
    EXPECT_EQ(Lido(QStringLiteral("PERCENTUAL_JUROS")).value<Currency>(), Currency::FromRaw(12345));
    EXPECT_EQ(Lido(QStringLiteral("MENSAGEM")).toString(), QStringLiteral("Linha 1\nLinha 2"));
    EXPECT_EQ(Lido(QStringLiteral("LAYOUT_CNAB")).toInt(), 1);
    EXPECT_TRUE(Lido(QStringLiteral("CONTA")).isNull());
    // A second insert meets the row that is there and the error goes on unchanged.
    EXPECT_FALSE(Falha([&] { GravarConfiguracaoBoleto(e.dados, true, {}); }).isEmpty());
    EXPECT_EQ(Linhas(), 11);
}

TEST_F(ConfigBoletoStore, UnchangedAndNullColumnsPassTheGuard) {
    Executar(
        QStringLiteral("insert into TB_CONFIG_BOLETO (ID, ID_BANCO, PERCENTUAL_MULTA) values "
                       "(1, 'cobSicred', 2.5)"));
    Edicao e = Abrir();
    ASSERT_FALSE(e.inclusao);
    GravarConfiguracaoBoleto(e.dados, false, e.originais);  // unchanged: one row updated
    e.dados.SetValue(QStringLiteral("CONTA"), QStringLiteral("98765"));  // NULL when read
    GravarConfiguracaoBoleto(e.dados, false, e.originais);
    EXPECT_EQ(Lido(QStringLiteral("CONTA")).toString(), QStringLiteral("98765"));
    EXPECT_EQ(Lido(QStringLiteral("PERCENTUAL_MULTA")).value<Currency>(), Currency::FromRaw(25000));
}

TEST_F(ConfigBoletoStore, AChangeByAnotherSessionRefusesTheSaveAndKeepsTheGuard) {
    Executar(
        QStringLiteral("insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA) values (1, "
                       "'cobBradesco', '1234')"));
    Edicao e = Abrir();
    Executar(QStringLiteral("update TB_CONFIG_BOLETO set AGENCIA = '4321' where ID = 1"));
    e.dados.SetValue(QStringLiteral("ID_BANCO"), QStringLiteral("cobItau"));
    EXPECT_EQ(Falha([&] { GravarConfiguracaoBoleto(e.dados, false, e.originais); }),
              kConfigBoletoAlterada);
    EXPECT_EQ(Lido(QStringLiteral("ID_BANCO")).toString(), QStringLiteral("cobBradesco"));
    EXPECT_EQ(Lido(QStringLiteral("AGENCIA")).toString(), QStringLiteral("4321"));
    // The values read at opening are still the guard: the next attempt fails the same way.
    EXPECT_EQ(Falha([&] { GravarConfiguracaoBoleto(e.dados, false, e.originais); }),
              kConfigBoletoAlterada);
    // A deleted row too.
    Executar(QStringLiteral("delete from TB_CONFIG_BOLETO"));
    Edicao nova = Abrir();
    EXPECT_TRUE(nova.inclusao);
    EXPECT_EQ(Falha([&] { GravarConfiguracaoBoleto(e.dados, false, e.originais); }),
              kConfigBoletoAlterada);
}

TEST_F(ConfigBoletoStore, ASaveWhileTheRowIsLockedFailsAtOnce) {
    Executar(
        QStringLiteral("insert into TB_CONFIG_BOLETO (ID, ID_BANCO) values (1, 'cobBradesco')"));
    Edicao e = Abrir();
    platform::db::Connection outra(banco_->Params());
    outra.Open();
    platform::db::WriteTransaction tx(outra);
    tx.Start();
    platform::db::Query trava(outra);
    trava.Open(QStringLiteral("select ID from TB_CONFIG_BOLETO where ID = 1 with lock"));
    e.dados.SetValue(QStringLiteral("ID_BANCO"), QStringLiteral("cobItau"));
    const QString falha = Falha([&] { GravarConfiguracaoBoleto(e.dados, false, e.originais); });
    EXPECT_FALSE(falha.isEmpty());
    EXPECT_NE(falha, kConfigBoletoAlterada);
    trava.Close();
    tx.Rollback();
    EXPECT_EQ(Lido(QStringLiteral("ID_BANCO")).toString(), QStringLiteral("cobBradesco"));
    GravarConfiguracaoBoleto(e.dados, false, e.originais);  // free again: the save goes through
    EXPECT_EQ(Lido(QStringLiteral("ID_BANCO")).toString(), QStringLiteral("cobItau"));
}

}  // namespace
}  // namespace banking
