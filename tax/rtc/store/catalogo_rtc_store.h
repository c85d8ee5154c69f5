#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "platform/db/memory_table.h"
#include "tax/rtc/core/catalogo_rtc.h"

namespace tax {

// The catalogue on the generic registration repository: rate type, reductions and document
// flags ("1"/"0") beside code, CST and description; before a write an existing code is refused
// on insert and a code still in use on delete.
class TRepositorioCatalogoRTC : public framework::TRepositorioGravacaoFireDAC<TClassificacaoRTC> {
public:
    explicit TRepositorioCatalogoRTC(platform::db::Connection& Conexao);

    framework::TCamposCadastro CamposDe(const TClassificacaoRTC& Dados) const override;
    void RegistroDe(TClassificacaoRTC& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TClassificacaoRTC& A, const TClassificacaoRTC& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TClassificacaoRTC Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TClassificacaoRTC& Dados) override;
    // The list, with a tick text per document flag (<flag>_MARCA: "✔" for '1', empty for '0'
    // or NULL) for the grid.
    void Carregar(platform::db::MemoryTable& Destino) override;
    void VerificarDescricaoUnica(platform::db::Query& Consulta,
                                 framework::TAcaoCadastroSimples Acao,
                                 const TClassificacaoRTC& Original,
                                 const TClassificacaoRTC& Dados) override;
};

// The in-use test of a code: every table and column that may hold a classification, those the
// schema has (the others are left out of the statement); the code is bound as :CODIGO.
QString ConsultaClassificacaoEmUsoRTC(platform::db::Connection& Conexao);

// CCLASSTRIB, CST_IBSCBS and DESCRICAO of the classifications of a document kind, by code.
void CarregarClassificacoesRTC(platform::db::Connection& Conexao,
                               TDocumentoClassificacaoRTC Documento,
                               platform::db::MemoryTable& Destino);
// The code and the four document flags of a classification; false (the record untouched) when
// the catalogue lacks it.
bool LerDocumentosClassificacaoRTC(platform::db::Connection& Conexao, const QString& Codigo,
                                   TClassificacaoRTC& Registro);

}  // namespace tax
