#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <memory>

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

// The company's own codes for a supplier's CFOP, CST or CSOSN and PIS/COFINS CST, through the
// correspondence tables, and the ICMS and FCP rates of a state. One object per reading of a
// note: each statement is prepared once and runs for every line.
namespace tools::nfeimport {

// A text that had to be an integer.
class EConversaoImportacao : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_correspondencia {
inline const QString kInteiroInvalido = QStringLiteral("'%1' não é um valor inteiro válido");
}

class TCorrespondenciasFiscais {
public:
    explicit TCorrespondenciasFiscais(platform::db::Connection& conexao);
    ~TCorrespondenciasFiscais();
    TCorrespondenciasFiscais(const TCorrespondenciasFiscais&) = delete;
    TCorrespondenciasFiscais& operator=(const TCorrespondenciasFiscais&) = delete;

    // The entry CFOP of the row, or the supplier's own when there is no usable one.
    int CorresponderCfop(const QString& cfopFornecedor);
    // The row's CST, else the default, else "102".
    QString CorresponderSituacaoFiscalCST_B(const QString& cstCsosn, const QString& padrao);
    // The row's CSOSN, else the default (empty when both are).
    QString CorresponderSituacaoFiscalCSOSN(const QString& cstCsosn, const QString& padrao);
    // The company's PIS/COFINS CST: the row's final one, else its original; without a row the
    // CST as passed. A CST outside the valid set is refused.
    QString GetCstCorrespondente(const QString& cst);
    double GetAliquotaICMSUF(const QString& uf);
    double GetAliquotaFCPUF(const QString& uf);

private:
    platform::db::Query& Preparada(std::unique_ptr<platform::db::Query>& q, const QString& sql);
    // CST and CSOSN of the row of the code (empty texts without one).
    std::pair<QString, QString> CstCsosn(const QString& cstCsosn);
    double Aliquota(std::unique_ptr<platform::db::Query>& q, const QString& coluna,
                    const QString& uf);

    platform::db::Connection& conexao_;
    std::unique_ptr<platform::db::Query> cfop_, cstCsosn_, pisCofins_, icms_, fcp_;
};

}  // namespace tools::nfeimport
