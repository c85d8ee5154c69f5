#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "tax/classefiscal/core/classe_fiscal.h"

#include "platform/db/memory_table.h"

#include <array>
#include <optional>

namespace tax {

// The fiscal classes on the generic registration repository: the fifteen class columns are
// read, written and bound beside code and NCM; the list also names the CFOP's direction and
// scope. Before a row is written (inside the save transaction) the class is checked against
// the company's regime, and a new one must have its NCM in the IBPT table and be the only
// class of its NCM, CFOP and UF.
class TRepositorioClasseFiscalRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroClasseFiscal> {
public:
    explicit TRepositorioClasseFiscalRegistro(platform::db::Connection& Conexao);

    framework::TCamposCadastro CamposDe(const TRegistroClasseFiscal& Dados) const override;
    void RegistroDe(TRegistroClasseFiscal& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroClasseFiscal& A, const TRegistroClasseFiscal& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TRegistroClasseFiscal Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroClasseFiscal& Dados) override;
    void VerificarDescricaoUnica(platform::db::Query& Consulta,
                                 framework::TAcaoCadastroSimples Acao,
                                 const TRegistroClasseFiscal& Original,
                                 const TRegistroClasseFiscal& Dados) override;
};

// The check run before a class is written (VerificarClasseFiscal); throws the failure's text.
void VerificarClasseFiscal(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroClasseFiscal& Dados);

// The class of a dotted NCM, a CFOP and a state (PR_CLASSE_FISCAL_CONS); none when no class
// matches. The record's code is the class's key.
std::optional<TRegistroClasseFiscal> ConsultarClasseFiscal(platform::db::Connection& Conexao,
                                                           const QString& NCM, int CFOP,
                                                           const QString& UF);

}  // namespace tax

namespace tax {

// The catalogues of the fiscal-class editors, in this order.
enum TCatalogoClasseFiscal { catNCM, catCFOP, catUF, catICMS, catCSOSN, catIPI, catPIS, catCOFINS };
inline constexpr int kQuantidadeCatalogosClasseFiscal = 8;
using TCatalogosClasseFiscal =
    std::array<platform::db::MemoryTable, kQuantidadeCatalogosClasseFiscal>;

// The company's trimmed regime and the eight catalogues (CODIGO, DESCRICAO; the CFOPs also
// TIPO); the connection is closed at the end.
void CarregarCatalogosClasseFiscal(platform::db::Connection& Conexao,
                                   TCatalogosClasseFiscal& Catalogos, QString& Regime);
// The CFOP catalogue alone, on a fresh query.
void CarregarCFOPsClasseFiscal(platform::db::Connection& Conexao,
                               platform::db::MemoryTable& Destino);

}  // namespace tax
