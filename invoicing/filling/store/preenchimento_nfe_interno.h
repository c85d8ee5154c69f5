#pragma once

// The filler of the NF-e behind PreencherNotaFiscalFx, shared by the two files that hold it: the
// head, parties, totals and payments (preencher_nfe.cpp) and the lines (preencher_nfe_itens.cpp).
// Internal to this folder.

#include <QString>
#include <QStringList>
#include <vector>

#include "dfe/nfe/core/fx_nfe.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/filling/store/preencher_nfe.h"
#include "platform/base/currency.h"

namespace invoicing::preenchimento {

using namespace dfe;
using namespace dfe::nfe;

inline const QString kCrLf = QStringLiteral("\r\n");

[[noreturn]] void Invalida(const QString& mensagem);
[[noreturn]] void Falha(const QString& mensagem);

// An amount read exactly, rounded to the cent by ABNT NBR 5891.
Currency Abnt2(Currency v);
Currency Abnt2(double v);
// A double of the reader in a fixed-4 field of the model.
Currency Fixo4(double v);

// ",#0.00" in the Brazilian format: dot for thousands, comma for decimals.
QString Valor2(double v);
QString Valor2(Currency v);

int ComoNumero(const QString& texto);

QString Substituir(QString texto, const QString& marca, const QString& valor);

// Everything read of the note, once, in the reader's order.
struct TDadosNota {
    TIdentidadeNFSaida Identidade;
    TCabecalhoNFe Cab;
    bool UsaReferenciaProduto = false;
    std::vector<TItemNFe> Itens;
    std::vector<TProdutoRTCNFe> ItensRTC;
    std::vector<TAdicaoNFe> Adicoes;
    std::vector<TServicoNFe> Servicos;
    std::vector<TDuplicataNFe> Duplicatas;
    std::vector<TReferenciaNFe> Referencias;
    std::vector<TReferenciaModelo1NFe> ReferenciasModelo1;
    std::vector<TAutorizadoNFe> Autorizados;
    std::vector<TCupomNFe> Cupons;
    std::vector<TPagamentoNFe> Pagamentos;
};

class TPreenchimento {
public:
    TPreenchimento(TFxNFe& fx, ILeituraPreenchimentoNFe& leitura,
                   const TOpcoesPreenchimentoNFe& opcoes)
        : fx_(fx), leitura_(leitura), opcoes_(opcoes) {}

    void Executar(bool limpar);

private:
    const TCabecalhoNFe& Cab() const { return d_.Cab; }
    bool MEI() const { return nfe_->Emit.CRT == TCRT::crtMEI; }

    void Ler();
    void Identificacao();
    void Destino();
    void FormaEmissao();
    void Partes();

    template <typename L>
    static void Local(L& l, const QString& nome, const QString& doc, const QString& ie,
                      const QString& lgr, const QString& nro, const QString& cpl,
                      const QString& bairro, const QString& mun, int cMun, const QString& uf,
                      const QString& cep, int cPais, const QString& pais, const QString& fone,
                      const QString& email) {
        l.xNome = nome;
        l.CNPJCPF = doc;
        l.IE = ie;
        l.xLgr = lgr;
        l.nro = nro;
        l.xCpl = cpl;
        l.xBairro = bairro;
        l.xMun = mun;
        l.cMun = cMun;
        l.UF = uf;
        l.CEP = ComoNumero(cep);
        l.cPais = cPais;
        l.xPais = pais;
        l.fone = fone;
        l.Email = email;
    }

    void DestinoTransporte();
    void Totais();
    void DevolucaoConsumidor();
    void Referencias();
    void Pagamentos();
    void Cupons();
    void Cobranca();

    // ---- lines ----

    void Produtos();

    // Runs one tax group of a line; a refused value is listed with the line's number and
    // product and the other groups and lines go on, so that one attempt shows every problem.
    template <typename F>
    void Conferir(const TItemNFe& item, F&& grupo) {
        try {
            grupo();
        } catch (const framework::EInvalidOpException& e) {
            problemas_.append(QStringLiteral("Item %1 (%2): %3")
                                  .arg(item.IdItem)
                                  .arg(item.Descricao.trimmed(), e.Mensagem()));
        }
    }

    void Produto(const TItemNFe& item, int idLinha, int ano);
    void ICMS(const TItemNFe& item, TDetCollectionItem& det);

    template <typename Cst, typename Conv>
    static Cst SituacaoPisCofins(int codigo, const QString& texto, const char* tributo, Conv conv) {
        Cst cst{};
        if (!conv(QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')), cst))
            Invalida(QStringLiteral("Situação tributária do %1 \"%2\" desconhecida.")
                         .arg(QLatin1String(tributo), texto));
        return cst;
    }

    void OutrosImpostos(const TItemNFe& item, TDetCollectionItem& det);
    void Combustivel(const TItemNFe& item, TDetCollectionItem& det);
    static void Arma(const TItemNFe& item, TDetCollectionItem& det);
    void IBSCBSProduto(const TItemNFe& item, TDetCollectionItem& det, int idLinha, int ano);
    void Avancado(TIBSCBS& g, TDetCollectionItem& det, int idLinha, bool servico);
    void Servicos();
    void TotalProdutos();

    TFxNFe& fx_;
    ILeituraPreenchimentoNFe& leitura_;
    const TOpcoesPreenchimentoNFe& opcoes_;
    TDadosNota d_;
    TNFe* nfe_ = nullptr;
    QStringList problemas_;
};

}  // namespace invoicing::preenchimento
