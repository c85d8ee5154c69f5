#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/gs1/core/etiqueta_gs1.h"

#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace products {

// Writes GS1 labels on a connection the caller owns (the list window's). Each write runs in
// one read committed, nowait transaction that reserves TB_GS1_LOTES for protected writing, so
// the next key is read and the row inserted without another workstation in between; the
// connection is closed again after every write.
class TInclusaoEtiquetaGS1FireDAC : public IInclusaoEtiquetaGS1, public IAlteracaoEtiquetaGS1 {
public:
    explicit TInclusaoEtiquetaGS1FireDAC(platform::db::Connection& Conexao);

    TSituacaoInclusaoEtiquetaGS1 Incluir(const TDadosInclusaoEtiquetaGS1& Dados,
                                         TChaveEtiquetaGS1& Chave, QString& Mensagem) override;
    TSituacaoInclusaoEtiquetaGS1 Alterar(const TChaveEtiquetaGS1& Chave,
                                         const TDadosInclusaoEtiquetaGS1& Original,
                                         const TDadosInclusaoEtiquetaGS1& Dados,
                                         QString& Mensagem) override;
    TSituacaoInclusaoEtiquetaGS1 Excluir(const TChaveEtiquetaGS1& Chave,
                                         const TDadosInclusaoEtiquetaGS1& Original,
                                         QString& Mensagem) override;

    // Runs right before the commit (tests cut the link there).
    void DefinirAntesDeConfirmar(std::function<void()> f) { FAntesDeConfirmar = std::move(f); }

private:
    enum class Operacao { Incluir, Alterar, Excluir };
    TSituacaoInclusaoEtiquetaGS1 Executar(Operacao Op, TChaveEtiquetaGS1& Chave,
                                          const TDadosInclusaoEtiquetaGS1* Original,
                                          const TDadosInclusaoEtiquetaGS1* Dados,
                                          QString& Mensagem);

    platform::db::Connection& FConexao;
    std::function<void()> FAntesDeConfirmar;
};

// The print data of a label through the two print procedures, on a connection of its own per
// call.
class TConsultaImpressaoGS1FireDAC : public IConsultaImpressaoGS1 {
public:
    explicit TConsultaImpressaoGS1FireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    TDadosImpressaoGS1 Consultar(const TChaveEtiquetaGS1& Chave, bool Rastreabilidade) override;

private:
    QString FDefinicao;
};

}  // namespace products
