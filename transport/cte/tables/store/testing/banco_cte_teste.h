#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>

namespace transport::teste {

// A numeric column's value as a double (NUMERIC columns read as Currency).
inline double Decimal(const QVariant& v) {
    if (v.canConvert<platform::base::Currency>() &&
        v.metaType() == QMetaType::fromType<platform::base::Currency>())
        return v.value<platform::base::Currency>().ToDouble();
    return v.toDouble();
}

// A fresh database for the CT-e writers: the program's definition "DtmConn_Firebird" points at
// it and the company row 1 issues series 1 from São Paulo with an RNTRC.
class BancoCTeTeste {
public:
    explicit BancoCTeTeste(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : banco_(modo), conexao_(banco_.Params()) {
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_.Params());
        Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, "
            "EMP_CIDADE, EMP_CTESERIE, EMP_RNTRC) values (1, 'TRANSPORTES TESTE LTDA', "
            "'12345678000195', 'SP', 'São Paulo', 1, '12345678')");
    }

    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    testsupport::BancoTeste& Banco() { return banco_; }

    int Exec(const QString& sql, const QVariantList& valores = {}) {
        return conexao_.ExecSQL(sql, valores);
    }
    QVariant Valor(const QString& sql, const QVariantList& valores = {}) {
        return conexao_.ExecScalar(sql, valores);
    }
    // A column of the CT-e row (null when the row is missing).
    QVariant Coluna(int numero, int serie, const QString& coluna) {
        platform::db::Query q(conexao_);
        q.Open(QStringLiteral("select ") + coluna +
                   QStringLiteral(" from TB_CTE where ID_CTE = ? and ID_CTE_SERIE = ?"),
               {numero, serie});
        if (q.Eof())
            return {};
        const QVariant v = q.Fields(0).Value();
        q.Close();
        return v;
    }
    QByteArray XMLGravado(int numero, int serie) {
        platform::db::Query q(conexao_);
        q.Open(QStringLiteral("select AUT_XML from TB_CTE where ID_CTE = ? and ID_CTE_SERIE = ?"),
               {numero, serie});
        const QByteArray b = q.Fields(0).AsBytes();
        q.Close();
        return b;
    }
    int Eventos(int numero, int serie) {
        return Valor(QStringLiteral("select count(*) from TB_CTE_EVENTO where ID_CTE = ? and "
                                    "ID_CTE_SERIE = ?"),
                     {numero, serie})
            .toInt();
    }
    // Customers, each given as the values of its row: id, company name, trade name, kind of
    // person, CNPJ/CPF, IE, IE indicator, rural producer, street, number, complement,
    // district, city, UF and CEP.
    void InserirClientes(std::initializer_list<const char*> linhas) {
        for (const char* c : linhas)
            Exec(QStringLiteral("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                                "CLI_NOMEFANTASIA, CLI_TPPESSOA, CLI_CNPJCPF, CLI_INSCESTRG, "
                                "CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, "
                                "CLI_ENDCOMPLEMENTO, CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, "
                                "CLI_ENDCEP) values ") +
                 QString::fromUtf8(c));
    }
    // An open CT-e row of its own (outside the numbering).
    void InserirCTe(int numero, int serie, const QString& emissao = "2027-01-01 10:00:00") {
        Exec(QStringLiteral("insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, "
                            "DT_HORA_EMISSAO, RNTRC) values (?, ?, 'A', ?, '12345678')"),
             {numero, serie, emissao});
    }

private:
    testsupport::BancoTeste banco_;
    platform::db::Connection conexao_;
};

}  // namespace transport::teste
