/*
 * Serves a note from memory through the interface the filling reads from. The constructor prepares
 * a head, one line and one payment whose amounts agree, while the other lists and maps start
 * empty. A case edits the public records first and then runs the filling, because each reading
 * method returns a copy of the record's state at that moment. Nothing is recalculated: a case that
 * changes a line also has to adjust the head's totals, the payment and, through ChavesRTC, the
 * snapshot keys.
 */
#pragma once

#include <QDate>
#include <QTime>
#include <map>

#include "invoicing/filling/core/leitura_preenchimento_nfe.h"
#include "platform/base/date_time.h"

// A stored note as the emission reading hands it out, held in records, for the tests and the
// benchmark of the filling: a sale of one product under the normal regime from Sao Paulo to a
// contributor of the same state, paid in cash. Each case changes what it needs.
namespace invoicing::teste {

// The text takes a comma for decimals, as in "1,65". The parsed result is dereferenced straight
// away, so the argument has to be a valid amount.
inline Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

class TLeituraFixa : public ILeituraPreenchimentoNFe {
public:
    TIdentidadeNFSaida Id{1, 123};
    TCabecalhoNFe Cab;
    std::vector<TItemNFe> Itens;
    std::vector<TProdutoRTCNFe> ItensRTC;
    std::vector<TAdicaoNFe> Adicoes;
    std::vector<TServicoNFe> Servicos;
    std::vector<TServicoRTCNFe> ServicosRTC;
    std::vector<TDuplicataNFe> Duplicatas;
    std::vector<TReferenciaNFe> Referencias;
    std::vector<TReferenciaModelo1NFe> ReferenciasModelo1;
    std::vector<TAutorizadoNFe> Autorizados;
    std::vector<TCupomNFe> Cupons;
    std::vector<TPagamentoNFe> Pagamentos;
    // Keyed by the number LerGrade is asked for.
    std::map<int, std::vector<TGradeNFe>> Grades;
    std::map<int, TItemAvancadoRTCNFe> Avancados;  // by line id (services: id + 100000)
    TTotaisRTCNFe TotaisRTC;
    bool ReferenciaProduto = false;
    std::map<int, TFotografiaMonoProprioGLP> MonoProprio;
    std::map<int, TMonoRetidoNF> MonoRetido;
    // Keyed by product id, not by line, and independent of Grades: a case with a grid sets both.
    std::map<int, bool> ComGrade;

    TLeituraFixa() {
        TCabecalhoNFe& c = Cab;
        c.Encontrado = true;
        c.NfId = 123;
        c.NfSerie = 1;
        c.NfNaturezaOperacao = "VENDA DE MERCADORIA";
        c.NfDtEmissao = platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime(10, 0));
        c.NfDtSaida = platform::base::DateToTDateTime(QDate(2026, 3, 2));
        // 30 December 1899 is day zero of a TDateTime, so this value holds only the time: 11:00 is
        // 11/24 of a day, about 0.458.
        c.NfHrSaida = platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), QTime(11, 0));
        c.EmpEndUfIbge = 35;
        // The city code starts with the state's code, 35, and the customer below has the same city
        // and state. A case that moves either party to another state changes code, city and UF
        // together, and the line's CFOP 5102, which is for sales within the state.
        c.EmpEndCidadeIbge = 3550308;
        c.NfIndpresenca = 1;
        c.NfNfeTipoemissao = "N";
        c.EmpEndUf = "SP";
        c.NfFinalidade = "N";
        c.NfConsumidorFinal = "0";
        c.NfTipo = "S";
        c.EmpCnae = 4711302;
        c.EmpRazaoSocial = "EMPRESA TESTE LTDA";
        c.EmpNomeFantasia = "TESTE";
        c.EmpCnpj = "11222333000181";
        c.EmpIe = "111111111119";
        c.EmpFone = "1133334444";
        c.EmpEndereco = "RUA A";
        c.EmpEndNumero = "100";
        c.EmpEndBairro = "CENTRO";
        c.EmpEndCidade = "SAO PAULO";
        // The company's CEP is a number and loses its leading zero (01001000 becomes 1001000),
        // while the customer's is text and keeps it.
        c.EmpEndCep = 1001000;
        c.EmpRegimeTributario = "N";
        c.EmpPrestadorServico = "N";
        c.CliRazaoSocial = "CLIENTE COMPRADOR LTDA";
        c.CliCnpjCpf = "44555666000181";
        c.CliEndereco = "AV B";
        c.CliEndNumero = "200";
        c.CliEndBairro = "BAIRRO";
        c.CliEndCidade = "SAO PAULO";
        c.CliEndCidadeIbge = 3550308;
        c.CliEndUf = "SP";
        c.CliEndCep = "01002000";
        c.CliEndCodpais = 1058;
        c.CliEndPais = "BRASIL";
        c.CliIndie = "1";
        // Blanks and dots are part of the value, so the filling meets a registration that is not
        // bare digits, unlike the company's.
        c.CliIeRg = " 222.222.222.222 ";
        c.CliProdutorRural = "N";
        c.NfDestino = 0;
        c.NfTipoFrete = "9";
        // These totals repeat the amounts of the single line: 100 at 18 % gives 18, at 1,65 %
        // gives 1,65 and at 7,6 % gives 7,60.
        c.NfVlBaseIcms = C("100");
        c.NfVlIcms = C("18");
        c.NfVlPis = C("1,65");
        c.NfVlCofins = C("7,6");
        c.NfVlTtNotaFiscal = C("100");
        c.NfVlTtProduto = C("100");
        c.NfNfeCnf = 0;

        Itens.push_back(Item(1));
        // The amount equals the note's total, so the payment covers it exactly.
        Pagamentos.push_back({C("100"), 1, "1", "DINHEIRO"});
    }

    // A line of CST 00 at 18 %, PIS and COFINS 01, of 2 units at 50,00; id line = 1000 + n.
    TItemNFe Item(int n) {
        TItemNFe i;
        // The number serves as line number, product id and product text, so lines built with
        // different numbers are also different products.
        i.IdItem = n;
        i.IdProdutoInteiro = n;
        i.IdProdutoTexto = QString::number(n);
        i.Descricao = QStringLiteral("PRODUTO %1").arg(n);
        i.CodigoNcm = "6109.10.00";
        i.Cfop = "5102";
        i.Unidade = "UN";
        i.QtVendida = C("2");
        i.VlUnitario = C("50");
        // Written out, not computed from 2 x 50; a case that changes quantity or price sets this
        // and the tax bases and amounts below as well.
        i.VlTotal = C("100");
        i.PrefixGtinValido = "S";
        i.CstA = "0";
        i.CstB = "00";
        i.VlBaseIcms = C("100");
        i.PcAliquotaIcms = C("18");
        i.VlIcms = C("18");
        i.PisVlBase = C("100");
        i.PisPcAliquota = C("1,65");
        i.PisVlImposto = C("1,65");
        // The situation is held both as a number and as text, here and for COFINS; a case changes
        // the two together.
        i.PisSituacaoInteiro = 1;
        i.PisSituacaoTexto = "01";
        i.CofinsVlBase = C("100");
        i.CofinsPcAliquota = C("7,6");
        i.CofinsVlImposto = C("7,6");
        i.CofinsSituacaoInteiro = 1;
        i.CofinsSituacaoTexto = "01";
        i.ArmaTipoTexto = "";
        return i;
    }

    // The snapshot keys as the save writes them, one per line, in step with the items.
    void ChavesRTC() {
        ItensRTC.clear();
        for (const TItemNFe& i : Itens)
            ItensRTC.push_back({i.IdProdutoInteiro, i.CombCodanp, i.Cclasstrib, 1000 + i.IdItem});
    }

    TIdentidadeNFSaida Identidade() const override { return Id; }
    TCabecalhoNFe LerCabecalho() override { return Cab; }
    std::vector<TItemNFe> LerItens() override { return Itens; }
    std::vector<TAdicaoNFe> LerAdicoes() override { return Adicoes; }
    std::vector<TServicoNFe> LerServicos() override { return Servicos; }
    std::vector<TDuplicataNFe> LerDuplicatas() override { return Duplicatas; }
    std::vector<TReferenciaNFe> LerReferencias() override { return Referencias; }
    std::vector<TReferenciaModelo1NFe> LerReferenciasModelo1() override {
        return ReferenciasModelo1;
    }
    std::vector<TAutorizadoNFe> LerAutorizados() override { return Autorizados; }
    std::vector<TCupomNFe> LerCupons() override { return Cupons; }
    std::vector<TPagamentoNFe> LerPagamentos() override { return Pagamentos; }
    // Indexing adds an empty entry for an unknown number, so a line without a grid reads as an
    // empty list instead of failing.
    std::vector<TGradeNFe> LerGrade(int item) override { return Grades[item]; }
    std::vector<TProdutoRTCNFe> LerItensRTC() override { return ItensRTC; }
    std::vector<TServicoRTCNFe> LerServicosRTC() override { return ServicosRTC; }
    TItemAvancadoRTCNFe LerRTCItem(int item, bool servico) override {
        const auto i = Avancados.find(servico ? item + 100000 : item);
        return i == Avancados.end() ? TItemAvancadoRTCNFe() : i->second;
    }
    TTotaisRTCNFe LerTotaisRTC() override { return TotaisRTC; }
    bool UsaReferenciaProduto() override { return ReferenciaProduto; }
    // As with the grids, a line without an entry gets a default record, here and in LerMonoRetido.
    TFotografiaMonoProprioGLP LerMonoProprio(int item) override { return MonoProprio[item]; }
    TMonoRetidoNF LerMonoRetido(int item) override { return MonoRetido[item]; }
    // The prefix shows in the result whether the reference or the plain code was used: "1" becomes
    // "REF-1".
    QString CodigoReferencia(const QString& codigo) override { return "REF-" + codigo; }
    // A product without an entry reads as false, that is, without a grid.
    bool ProdutoPossuiGrade(int produto) override { return ComGrade[produto]; }
};

}  // namespace invoicing::teste
