#pragma once

#include <QString>
#include <memory>

#include "invoicing/filling/core/leitura_preenchimento_nfe.h"

namespace platform::db {
class Connection;
}

// The reader of one stored outgoing note for its NF-e: a connection of its own on the named
// definition, with one read-only snapshot transaction started at creation and never
// committed, so that every part of the note is read as of one moment. The header, items,
// additions, services, duplicates, references, model-1 notes and coupons come from the
// PR_NFELETRONICA_* procedures; each statement is prepared once and reused.
namespace invoicing {

class TLeituraEmissaoNFe : public ILeituraPreenchimentoNFe {
public:
    explicit TLeituraEmissaoNFe(
        const TIdentidadeNFSaida& nota,
        const QString& definicaoConexao = QStringLiteral("DtmConn_Firebird"));
    ~TLeituraEmissaoNFe() override;
    TLeituraEmissaoNFe(const TLeituraEmissaoNFe&) = delete;
    TLeituraEmissaoNFe& operator=(const TLeituraEmissaoNFe&) = delete;

    TIdentidadeNFSaida Identidade() const override;
    TCabecalhoNFe LerCabecalho() override;
    std::vector<TItemNFe> LerItens() override;
    std::vector<TAdicaoNFe> LerAdicoes() override;
    std::vector<TServicoNFe> LerServicos() override;
    std::vector<TDuplicataNFe> LerDuplicatas() override;
    std::vector<TReferenciaNFe> LerReferencias() override;
    std::vector<TReferenciaModelo1NFe> LerReferenciasModelo1() override;
    std::vector<TAutorizadoNFe> LerAutorizados() override;
    std::vector<TCupomNFe> LerCupons() override;
    std::vector<TPagamentoNFe> LerPagamentos() override;
    std::vector<TGradeNFe> LerGrade(int item) override;
    std::vector<TProdutoRTCNFe> LerItensRTC() override;
    std::vector<TServicoRTCNFe> LerServicosRTC() override;
    TItemAvancadoRTCNFe LerRTCItem(int item, bool servico) override;
    TTotaisRTCNFe LerTotaisRTC() override;
    bool UsaReferenciaProduto() override;
    TFotografiaMonoProprioGLP LerMonoProprio(int item) override;
    TMonoRetidoNF LerMonoRetido(int item) override;
    QString CodigoReferencia(const QString& codigo) override;
    bool ProdutoPossuiGrade(int produto) override;

private:
    struct Impl;
    TIdentidadeNFSaida FNota;
    QString FDefinicao;
    std::unique_ptr<Impl> d_;
};

// A reader of that note on the program's connection definition, as the filling takes it.
std::shared_ptr<ILeituraPreenchimentoNFe> CriarLeituraEmissaoNFe(
    const TIdentidadeNFSaida& nota,
    const QString& definicaoConexao = QStringLiteral("DtmConn_Firebird"));

}  // namespace invoicing
