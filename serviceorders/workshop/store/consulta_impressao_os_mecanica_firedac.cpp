/*
 * Reads what a printed workshop order needs, in three queries over one connection: the head, the
 * company and the lines. Linha turns null columns into plain defaults while the rows are copied
 * into the result structure. An unknown order ends the read early with code 0, and
 * ExecutarConsulta turns that into an error for its caller.
 */
#include "serviceorders/workshop/store/consulta_impressao_os_mecanica_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace serviceorders {

namespace msg = mensagens_impressao_os_mecanica;
using platform::base::Currency;
using platform::db::Query;

namespace {

// A view of the query's current row by column name. It keeps a reference, so it must not outlive
// the query, and its values change when the query moves on.
class Linha {
public:
    explicit Linha(Query& q) : q_(q) {}
    const platform::db::Field& F(const char* c) const {
        return q_.FieldByName(QString::fromLatin1(c));
    }
    // Null becomes an empty string, and stored blanks at both ends are cut, so fixed-width columns
    // print without padding.
    QString T(const char* c) const { return F(c).IsNull() ? QString() : F(c).AsString().trimmed(); }
    int I(const char* c) const { return F(c).IsNull() ? 0 : F(c).AsInteger(); }
    Currency M(const char* c) const { return F(c).IsNull() ? Currency() : F(c).AsCurrency(); }
    // A null date stays an empty QVariant instead of becoming day zero, so the caller can tell "no
    // date" from a real one.
    QVariant D(const char* c) const {
        return F(c).IsNull() ? QVariant() : QVariant(F(c).AsDateTime());
    }

private:
    Query& q_;
};

}  // namespace

TConsultaImpressaoOrdemServicoFireDAC::TConsultaImpressaoOrdemServicoFireDAC(
    const QString& Definicao)
    : FDefinicao(Definicao) {}

TDadosImpressaoOrdemServico TConsultaImpressaoOrdemServicoFireDAC::Consultar(int Numero) {
    TDadosImpressaoOrdemServico d;
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    {
        // The query lives in an inner block so that it is destroyed before the connection is
        // closed below.
        Query q(*c);
        q.Open(QStringLiteral("select * from VW_OSMECANICA where ID_ORDEMSERVICO = :NUMERO"),
               {Numero});
        // Returning here skips the company check too: an unknown number gives an empty result even
        // when the company row is absent.
        if (q.Eof())
            return d;
        const Linha l(q);
        TCabecalhoImpressaoOrdemServico& h = d.Cabecalho;
        h.Codigo = l.I("ID_ORDEMSERVICO");
        h.CodigoCliente = l.I("ID_CLIENTE");
        h.AnoFabricacao = l.T("ANO_FABRICACAO");
        h.AnoModelo = l.T("ANO_MODELO");
        h.Bairro = l.T("BAIRRO");
        h.Cor = l.T("CARRO_COR");
        h.Marca = l.T("CARRO_MARCA");
        h.Modelo = l.T("CARRO_MODELO");
        h.CEP = l.T("CEP");
        h.Chassi = l.T("CHASSI");
        h.Cidade = l.T("CIDADE");
        h.Documento = l.T("CNPJ_CPF");
        h.Combustivel = l.T("COMBUSTIVEL");
        h.Complemento = l.T("COMPLEMENTO");
        h.Entrada = l.D("DT_ENTRADA");
        h.Entrega = l.D("DT_ENTREGA");
        h.Fechamento = l.D("DT_FECHAMENTO");
        h.Endereco = l.T("ENDERECO");
        h.Numero = l.T("END_NUMERO");
        h.Observacao = l.T("OBSERVACAO");
        h.Placa = l.T("PLACA");
        // Read as text, so a missing reading prints as nothing rather than as 0.
        h.Quilometragem = l.T("QUILOMETRAGEM");
        h.Cliente = l.T("RAZAO_SOCIAL");
        h.Requisicao = l.T("REQUISICAO");
        h.UnidadeFederativa = l.T("UF");
        h.Total = l.M("VL_TOTALOS");
        h.Mercadorias = l.M("VL_TTITEM");
        h.MercadoriasTerceiros = l.M("VL_TTITEMTERCEIRO");
        h.Servicos = l.M("VL_TTSERVICO");
        h.ServicosTerceiros = l.M("VL_TTSERVICOTERCEIRO");
        // The same query object serves all three reads, so each one is closed before the next is
        // opened.
        q.Close();

        q.Open(QStringLiteral(
            "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_CIDADE, EMP_UF, EMP_FONE, "
            "EMP_COMPLEMENTO, EMP_NOMEFANTASIA, EMP_CELULAR, EMP_CEP, EMP_EMAIL, EMP_LOGOMARCA "
            "from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // The print needs its company heading, so a missing row stops the whole read with an
        // exception; the order's head already read is discarded.
        if (q.Eof())
            throw platform::base::EErro(msg::kSemEmpresa);
        TEmpresaImpressaoOrdemServico& e = d.Empresa;
        const Linha le(q);
        e.RazaoSocial = le.T("EMP_RAZAOSOCIAL");
        e.Endereco = le.T("EMP_ENDERECO");
        e.Numero = le.T("EMP_NUMERO");
        e.Cidade = le.T("EMP_CIDADE");
        e.UnidadeFederativa = le.T("EMP_UF");
        e.Telefone = le.T("EMP_FONE");
        e.Complemento = le.T("EMP_COMPLEMENTO");
        e.NomeFantasia = le.T("EMP_NOMEFANTASIA");
        e.Celular = le.T("EMP_CELULAR");
        e.CEP = le.T("EMP_CEP");
        e.Email = le.T("EMP_EMAIL");
        // The logo is binary and is taken as raw bytes; the trimming done by T would damage it.
        e.Logomarca =
            le.F("EMP_LOGOMARCA").IsNull() ? QByteArray() : le.F("EMP_LOGOMARCA").AsBytes();
        q.Close();

        // The text sets no order, so the lines arrive as the database returns them. An order
        // without lines leaves the list empty.
        q.Open(QStringLiteral("select * from VW_OSITEM where ID_ORDEMSERVICO = :NUMERO"), {Numero});
        for (; !q.Eof(); q.Next()) {
            const Linha li(q);
            TItemImpressaoOrdemServico i;
            i.Produto = li.I("ID_PRODUTO");
            i.Descricao = li.T("PRODUTO_DESCRICAO");
            i.Quantidade = li.M("QUANTIDADE");
            i.Unidade = li.T("UNIDADE");
            i.Total = li.M("VL_TOTAL");
            i.Unitario = li.M("VL_UNITARIO");
            d.Itens.append(i);
        }
        q.Close();
    }
    c->Close();
    return d;
}

void ExecutarConsulta(IConsultaImpressaoOrdemServico& Consulta, int Numero,
                      TDadosImpressaoOrdemServico& Dados) {
    // Refused before any database access. It also keeps 0 out of the comparison below, where 0
    // means not found.
    if (Numero <= 0)
        throw framework::EArgumentException(msg::kSelecione);
    // The caller's structure is replaced before the check, so after a "not found" error it holds
    // the empty result, not its former content.
    Dados = Consulta.Consultar(Numero);
    if (Dados.Cabecalho.Codigo != Numero)
        throw framework::EArgumentException(msg::kNaoEncontrado);
}

}  // namespace serviceorders
