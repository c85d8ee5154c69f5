/*
 * Gives the closing and reopening tests a seeded database, short builders for drafts and a fixture
 * that drives the real writers. BancoFechamento adds a company, a customer and products to the
 * base database and can print the side tables as text. A test typically builds a draft, passes it
 * through Incluir and Fechar, and then calls Retornar or wraps an action in EsperarRecusa.
 * LimparTudo runs before each test and puts back the settings that tests change, while the
 * process-wide hooks are cleared afterwards.
 */
#pragma once
// The databases and fixture of the closing and reopening tests: a company, customers,
// products of the shop, of third parties and a service product, an order of 150.00, and the
// text of what the closings touch outside the order tables (test support).

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/consulta_fechamento_os_geral_firedac.h"
#include "serviceorders/general/store/fechamento_os_geral_firedac.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/store/retorno_os_geral_firedac.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace serviceorders::teste {

// Read once when the program starts, so dates derived from it agree with each other even if a run
// passes midnight.
inline const QDate kHoje = QDate::currentDate();

// Gives the start of the day; callers add a fraction for the time, such as 0.75 for 18:00.
inline TDateTime Dia(const QDate& d) {
    return platform::base::DateToTDateTime(d);
}

class BancoFechamento : public BancoOSGeral {
public:
    explicit BancoFechamento(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoOSGeral(modo) {
        // Update-or-insert with a matching key works whether or not the row is already there,
        // where a plain insert would fail on a duplicate.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_VENDESEMESTOQUE) values (1, 'LOJA', 'N') matching (EMP_IDEMPRESA)");
        Exec(
            "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
            "SIT_SERVICO) values ('Z', 'SERVICO', 'S') matching (SIT_IDSITTRIBUTARIA)");
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (7, ?, "
            "'L')",
            {QStringLiteral("COMERCIO DE MAQUINAS E FERRAMENTAS DO VALE LTDA ME")});
        // The four products cover different stock situations: 100 in stock, a third-party part
        // with none, a service (tax situation Z, marked as service above) with none, and a product
        // with a single unit.
        Produto(10, "PARAFUSO", "N", "100");
        Produto(11, "PECA DE TERCEIRO", "S", "0");
        Produto(12, "MAO DE OBRA", "N", "0", "Z");
        Produto(13, "SEM SALDO", "N", "1");
    }
    // Exits start at 0, so the opening balance is exactly estoque. Without a situacao the tax
    // situation is stored as null, not as empty text.
    void Produto(int codigo, const char* descricao, const char* terceiros, const char* estoque,
                 const char* situacao = nullptr) {
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TERCEIROS, "
            "PROD_QTENTRADAS, PROD_QTSAIDAS, PROD_IDSITTRIBUTARIA) values (?, ?, ?, ?, 0, ?)",
            {codigo, QString::fromLatin1(descricao), QString::fromLatin1(terceiros),
             QVariant::fromValue(M(estoque)),
             situacao ? QVariant(QString::fromLatin1(situacao)) : QVariant()});
    }
    // What the closings touch outside the order tables, as text.
    QString Movimentos() {
        // Each subquery sorts by key before the list is built, so equal contents give equal text.
        // A freshly cleared database gives "10=100.00 11=0.00 12=0.00 13=1.00" for the products.
        // An empty table yields an empty part, and the separators keep the other parts in place.
        QStringList partes;
        partes << Scalar(
                      "select list(EST_IDPRODUTO || EST_TIPO || cast(EST_QUANTIDADE as "
                      "numeric(18,2)) || '@' || EST_IDTIPOMOVIMENTO || ':' || EST_OBSERVACAO, "
                      "' ') from (select * from TBESTOQUE order by EST_IDESTOQUE)")
                      .toString();
        partes << Scalar(
                      "select list(PROD_IDPRODUTO || '=' || cast(PROD_QTENTRADAS - "
                      "PROD_QTSAIDAS as numeric(18,2)), ' ') from (select * from TBPRODUTO "
                      "where PROD_IDPRODUTO between 10 and 13 order by PROD_IDPRODUTO)")
                      .toString();
        partes << Scalar(
                      "select list(REC_IDRECEBER || ':' || cast(REC_VALOR as numeric(18,2)) "
                      "|| ':' || REC_DTVENCIMENTO, ' ') from (select * from TBCONTAR order by "
                      "REC_IDRECEBER)")
                      .toString();
        partes << Scalar(
                      "select list(CTC_IDCARTAOCONTROLE || ':' || cast(CTC_VALOR as "
                      "numeric(18,2)), ' ') from (select * from TBCARTAOCONTROLE order by 1)")
                      .toString();
        partes << Scalar(
                      "select list(CHR_IDCHEQUEREC || ':' || CHR_NUMCHEQUE, ' ') from "
                      "(select * from TBCHEQUERECEB order by 1)")
                      .toString();
        partes << Scalar(
                      "select list(CXA_TIPO || cast(CXA_VALOR as numeric(18,2)) || ':' || "
                      "CXA_HISTORICO, ' | ') from (select * from TBCAIXA order by "
                      "CXA_IDCAIXA)")
                      .toString();
        return partes.join(QStringLiteral(" # "));
    }
    // Empties the orders and the tables that closings write to, but keeps customers, users and
    // products.
    void LimparTudo() {
        Limpar();
        for (const char* t :
             {"TBESTOQUE", "TBCONTAR", "TBCARTAOCONTROLE", "TBCHEQUERECEB", "TBCAIXA", "TBNFSAIDA"})
            Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        // Setting the exits to 0 undoes what earlier closings took, since the balance is entries
        // minus exits.
        Exec("update TBPRODUTO set PROD_QTSAIDAS = 0 where PROD_IDPRODUTO between 10 and 13");
        Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'N'");
        // Tests flip these settings to provoke refusals, so both movement types get their
        // direction back: 2 as exit and 1 as entry.
        Exec("update TBTIPOMOVIMENTO set TPM_TIPO = 'S' where TPM_IDTIPOMOVIMENTO = 2");
        Exec("update TBTIPOMOVIMENTO set TPM_TIPO = 'E' where TPM_IDTIPOMOVIMENTO = 1");
    }
};

// Builds a draft line, unlike the BancoFechamento method of the same name, which inserts a product
// row. The discount type is P, but no discount is filled in.
inline TProdutoOSGeral Produto(int codigo, const char* qt, const char* unit) {
    TProdutoOSGeral p;
    p.Codigo = codigo;
    p.Quantidade = M(qt);
    p.ValorUnitario = M(unit);
    p.TipoDesconto = QStringLiteral("P");
    return p;
}

// Builds an instalment in situation A; by default it is neither on the spot nor grouped.
inline TDuplicataOSGeral Parcela(const char* valor, TDateTime vencimento, const char* avista = "N",
                                 const char* agrupa = "N") {
    TDuplicataOSGeral d;
    d.Valor = M(valor);
    d.Vencimento = vencimento;
    d.AVista = QString::fromLatin1(avista);
    d.Agrupa = QString::fromLatin1(agrupa);
    d.Situacao = QStringLiteral("A");
    return d;
}

// An open order of customer 5 with 3 screws at 50.00 (150.00), on the spot.
inline TRascunhoOSGeral OrdemSimples() {
    // The entry moment is 1 April 2026 at 09:00. The products are given directly, so the total
    // follows from 3 x 50.00.
    TRascunhoOSGeral o = NovoRascunhoOSGeral(Momento(1, 9));
    o.Cliente = 5;
    o.Atendente = 2;
    o.Tecnico = 3;
    o.Produtos = {Produto(10, "3", "50")};
    return o;
}

class FechamentoOSGeralTest : public framework::teste::TesteComBanco<BancoFechamento> {
protected:
    void SetUp() override { banco_->LimparTudo(); }
    // The hooks are process-wide statics, so one left behind by a test would run inside the
    // writers of the next.
    void TearDown() override {
        DefinirAntesDeConfirmarOSGeral({});
        DefinirRelogioOSGeral({});
    }
    int Incluir(const TRascunhoOSGeral& o) {
        return TRepositorioInclusaoOSGeralFireDAC(banco_->Definicao()).Incluir(o, true);
    }
    // Default closing parameters for an order. They are returned by value, so a test can change
    // one field, as Fechar does with DispensaEntregaObjeto, without affecting others.
    TParametrosFechamentoOSGeral Parametros(int ordem) {
        TParametrosFechamentoOSGeral p;
        p.Ordem = ordem;
        p.Natureza = 1;
        p.Usuario = QStringLiteral("U2");
        p.NomeCompleto = QStringLiteral("USUARIO 2");
        p.Terminal = QStringLiteral("CAIXA01");
        p.TipoJuro = QStringLiteral("P");
        p.TipoTaxaJuro = QStringLiteral("M");
        p.TipoDesconto = QStringLiteral("V");
        p.Juro = M("2");
        p.Desconto = M("1");
        return p;
    }
    void Fechar(int ordem, bool dispensa = false) {
        TParametrosFechamentoOSGeral p = Parametros(ordem);
        p.DispensaEntregaObjeto = dispensa;
        TFechamentoOSGeralFireDAC f(banco_->Definicao());
        FecharOSGeral(f, p, true);
    }
    void Retornar(int ordem) {
        RetornarOSGeral(banco_->Definicao(), ordem, QStringLiteral("U2"),
                        QStringLiteral("CAIXA01"));
    }
    QString Valor(const QString& sql, const QVariantList& v = {}) {
        return banco_->Scalar(sql, v).toString();
    }
    // A refusal: its message, and nothing changed anywhere.
    void EsperarRecusa(const std::function<void()>& acao, const QString& mensagem,
                       const std::string& nome) {
        // Taken when the action is about to run, so whatever the test prepared beforehand counts
        // as the starting state and not as a change.
        const QString antes = banco_->Estado() + banco_->Movimentos();
        try {
            acao();
            // Reached only if the action raised nothing; the test is marked as failed but goes on
            // to the state comparison below.
            ADD_FAILURE() << nome << ": done";
        } catch (const platform::base::EErro& e) {
            // Only exceptions derived from EErro are compared by message; another type leaves this
            // method and fails the test.
            EXPECT_EQ(e.Mensagem().toStdString(), mensagem.toStdString()) << nome;
        }
        EXPECT_EQ((banco_->Estado() + banco_->Movimentos()).toStdString(), antes.toStdString())
            << nome;
    }
};

}  // namespace serviceorders::teste
