// The Pamcard contract declarations (InsertFreightContract, InsertTacFreightContract) and their
// groups: payees, fiscal documents with their parties, vehicles, route, toll, freight,
// instalments, settlement and pickups.

#include <span>

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard_comum.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard_trecho.h"

namespace transport::ciot {

using namespace pamcard;

namespace {

using W = TCIOTW_Pamcard;
using A = TAdicionarOperacao;

// Wraps a fixed key so it can be passed to GerarCampoChaveValor, which takes a QString; the bytes
// are read as UTF-8, as GerarPares does for the keys of its tables.
QString Chave(const char* s) {
    return QString::fromUtf8(s);
}

// Only the length after reduction decides: "529.982.247-25" reduces to 11 characters and is a CPF,
// while any other length, an empty document included, answers false and is then typed as a CNPJ.
// No check digit is verified here.
bool Cpf(const TPessoa& p) {
    return Reduzido(p.CpfOuCnpj).size() == 11;
}

// The payee's pairs after its documents (keys after "viagem.favorecido" N).
const W::TPar<TPessoa> kFavorecido[] = {
    {".nome", T::tcStr, kSim, 1, 40, CIOT_VALOR(s.NomeOuRazaoSocial)},
    {".data.nascimento", T::tcDatVcto, kNao, 1, 10, CIOT_VALOR(Data(s.DataNascimento))},
    {".endereco.logradouro", T::tcStr, kSim, 1, 40, CIOT_VALOR(s.Endereco().Rua)},
    {".endereco.numero", T::tcStr, kSim, 1, 5, CIOT_VALOR(s.Endereco().Numero)},
    {".endereco.bairro", T::tcStr, kSim, 1, 30, CIOT_VALOR(s.Endereco().Bairro)},
    {".endereco.complemento", T::tcStr, kNao, 1, 15, CIOT_VALOR(s.Endereco().Complemento)},
    {".endereco.cep", T::tcStr, kSim, 1, 8, CIOT_VALOR(Digitos(s.Endereco().CEP))},
    {".endereco.cidade.ibge", T::tcInt, kNao, 1, 7, CIOT_VALOR(s.Endereco().CodigoMunicipio)},
    {".endereco.pais", T::tcStr, kNao, 1, 30, CIOT_VALOR(s.Endereco().xPais)},
    {".endereco.uf", T::tcStr, kNao, 1, 2, CIOT_VALOR(s.Endereco().Uf)},
    {".endereco.cidade", T::tcStr, kNao, 1, 30, CIOT_VALOR(s.Endereco().xMunicipio)},
    {".endereco.propriedade.tipo.id", T::tcInt, kNao, 1, 2,
     CIOT_VALOR(s.Endereco().PropriedadeTipoId)},
    {".endereco.reside.desde", T::tcStr, kNao, 1, 7, CIOT_VALOR(s.Endereco().ResideDesde)},
    {".telefone.ddd", T::tcInt, kSim, 3, 3, CIOT_VALOR(s.Telefones().Fixo().DDD)},
    {".telefone.numero", T::tcInt, kSim, 8, 8, CIOT_VALOR(s.Telefones().Fixo().Numero)},
    {".celular.operadora.id", T::tcInt, kNao, 1, 2,
     CIOT_VALOR(s.Telefones().Celular().OperadoraId)},
    {".celular.ddd", T::tcInt, kNao, 3, 3, CIOT_VALOR(s.Telefones().Celular().DDD)},
    {".celular.numero", T::tcInt, kNao, 9, 9, CIOT_VALOR(s.Telefones().Celular().Numero)},
    {".email", T::tcStr, kNao, 1, 40, CIOT_VALOR(s.EMail)},
    {".sexo", T::tcStr, kNao, 1, 1, CIOT_VALOR(s.Sexo)},
    {".nacionalidade.id", T::tcInt, kNao, 1, 1, CIOT_VALOR(s.NacionalidadeId)},
    {".naturalidade.ibge", T::tcInt, kNao, 1, 9, CIOT_VALOR(s.NaturalidadeIbge)},
    // Never empty, so always written ("0" included).
    {".meio.pagamento", T::tcStr, kNao, 1, 1, CIOT_VALOR(QString::number(s.MeioPagamentoId))},
    {".consumo.responsavel.cpf", T::tcStr, kNao, 1, 11,
     CIOT_VALOR(Digitos(s.ConsumoResponsavelCpf))},
    {".consumo.responsavel.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.ConsumoResponsavelNome)},
    {".conta.banco", T::tcStr, kNao, 1, 4,
     CIOT_VALOR(s.InformacoesBancarias().InstituicaoBancaria)},
    {".conta.agencia", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.InformacoesBancarias().Agencia)},
    {".conta.agencia.digito", T::tcStr, kNao, 1, 1,
     CIOT_VALOR(s.InformacoesBancarias().DigitoAgencia)},
    {".conta.numero", T::tcStr, kNao, 1, 20, CIOT_VALOR(s.InformacoesBancarias().Conta)},
    {".conta.tipo", T::tcInt, kNao, 1, 2,
     CIOT_VALOR(TipoContaToInt(s.InformacoesBancarias().TipoConta))},
    {".conta.chavepix.tipo", T::tcInt, kNao, 1, 1,
     CIOT_VALOR(TipoChavePixToInt(s.InformacoesBancarias().TipoChavePix))},
    {".conta.chavepix", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.InformacoesBancarias().ChavePix)},
    {".cartao.numero", T::tcStr, kNao, 1, 16, CIOT_VALOR(s.InformacoesBancarias().Cartao().Numero)},
    {".empresa.nome", T::tcStr, kNao, 1, 50,
     CIOT_VALOR(s.InformacoesBancarias().Cartao().EmpresaNome)},
    {".empresa.cnpj", T::tcStr, kNao, 1, 14,
     CIOT_VALOR(s.InformacoesBancarias().Cartao().EmpresaCNPJ)},
    {".empresa.rntrc", T::tcStr, kNao, 1, 8,
     CIOT_VALOR(Digitos(s.InformacoesBancarias().Cartao().EmpresaRNTRC))},
    {".escolaridade", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.Escolaridade)},
    {".qualificacao", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.Qualificacao)},
    {".estado.civil", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.EstadoCivil)},
    {".nome.mae", T::tcStr, kNao, 1, 60, CIOT_VALOR(s.NomeMae)},
    {".numDependentes", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.NumDependentes)},
};

// A fiscal party without a code at the operator (keys after its prefix).
const W::TPar<TPessoa> kPessoaFiscal[] = {
    {".documento.tipo", T::tcInt, kSim, 1, 1, CIOT_VALOR(Cpf(s) ? 2 : 1)},
    {".documento.numero", T::tcStr, kSim, 1, 20, CIOT_VALOR(Reduzido(s.CpfOuCnpj))},
    {".nome", T::tcStr, kSim, 1, 40, CIOT_VALOR(s.NomeOuRazaoSocial)},
    {".endereco.logradouro", T::tcStr, kSim, 1, 40, CIOT_VALOR(s.Endereco().Rua)},
    {".endereco.numero", T::tcStr, kSim, 1, 5, CIOT_VALOR(s.Endereco().Numero)},
    {".endereco.complemento", T::tcStr, kNao, 1, 15, CIOT_VALOR(s.Endereco().Complemento)},
    {".endereco.bairro", T::tcStr, kSim, 1, 30, CIOT_VALOR(s.Endereco().Bairro)},
    {".endereco.cidade.ibge", T::tcInt, kNao, 1, 7, CIOT_VALOR(s.Endereco().CodigoMunicipio)},
    {".endereco.cep", T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.Endereco().CEP))},
};

// Number of parties of the document that will get a group. The test for presence has to stay the
// same as the one at the top of GerarPessoaFiscal, and the parties the same three as in
// GerarDocumentos; otherwise the announced quantity and the groups that follow it would disagree.
int PessoasFiscais(const TNotaFiscalCollectionItem& n) {
    int qtde = 0;
    for (const TPessoa* p : {&n.Remetente(), &n.Destinatario(), &n.Consignatario()})
        if (!Reduzido(p->CpfOuCnpj).isEmpty())
            ++qtde;
    return qtde;
}

using N = TNotaFiscalCollectionItem;
// Pairs of one fiscal document, with %d replaced by its 1-based position. The minimum also pads
// integers: a natureza of 123 with minimum 4 goes out as "0123". The party count is last on
// purpose of order: GerarDocumentos writes the parties right after this table, so the quantity
// precedes them.
const W::TPar<N> kDocumento[] = {
    {"viagem.documento%d.tipo", T::tcInt, kSim, 1, 2,
     CIOT_VALOR(TipoDocumentoPamcardToStr(s.TipoDocumentoPamcard))},
    {"viagem.documento%d.numero", T::tcStr, kSim, 1, 30, CIOT_VALOR(s.Numero)},
    {"viagem.documento%d.serie", T::tcStr, kNao, 1, 5, CIOT_VALOR(s.Serie)},
    {"viagem.documento%d.quantidade", T::tcDe2, kNao, 1, 9,
     CIOT_VALOR(s.QuantidadeDaMercadoriaNoEmbarque)},
    {"viagem.documento%d.especie", T::tcStr, kNao, 1, 15, CIOT_VALOR(s.Especie)},
    {"viagem.documento%d.cubagem", T::tcDe3, kNao, 1, 7, CIOT_VALOR(s.Cubagem)},
    {"viagem.documento%d.natureza", T::tcInt, kNao, 4, 4, CIOT_VALOR(s.CodigoNCMNaturezaCarga)},
    {"viagem.documento%d.peso", T::tcDe2, kNao, 1, 7, CIOT_VALOR(s.Peso)},
    {"viagem.documento%d.mercadoria.valor", T::tcDe2, kNao, 1, 19, CIOT_VALOR(s.ValorTotal)},
    {"viagem.documento%d.chaveacesso", T::tcStr, kNao, 1, 46, CIOT_VALOR(s.ChaveAcesso)},
    {"viagem.documento%d.pessoafiscal.qtde", T::tcInt, kSim, 1, 2, CIOT_VALOR(PessoasFiscais(s))},
};

// Vehicle pairs written once for the whole contract, before the list. The keys hold no %d, so the
// index given to GerarPares has no effect on them. The count is required and is therefore written
// even when there is no vehicle.
const W::TPar<A> kVeiculoCabecalho[] = {
    {"viagem.veiculo.categoria", T::tcStr, kSim, 1, 3, CIOT_VALOR(s.VeiculoCategoria)},
    {"viagem.veiculo.categoria.eixo.suspenso", T::tcStr, kNao, 1, 2,
     CIOT_VALOR(s.VeiculoCategoriaEixoSuspenso)},
    {"viagem.veiculo.altodesempenho.indicador", T::tcStr, kSim, 1, 1,
     CIOT_VALOR(Flag(s.AltoDesempenho))},
    {"viagem.veiculo.qtde", T::tcInt, kSim, 1, 1, CIOT_VALOR(s.Veiculos().Count())},
};

using V = TVeiculoCollectionItem;
// Pairs of one vehicle. The plate loses its punctuation first, so "DEF-4G56" becomes "DEF4G56" and
// fits the maximum of 7. The axle count is required, so an unset one is written as 0 instead of
// being left out.
const W::TPar<V> kVeiculo[] = {
    {"viagem.veiculo%d.placa", T::tcStr, kSim, 1, 7, CIOT_VALOR(Placa(s.Placa()))},
    {"viagem.veiculo%d.rntrc", T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.RNTRC))},
    {"viagem.veiculo%d.eixos.numero", T::tcInt, kSim, 1, 2, CIOT_VALOR(s.NumeroEixos)},
};
// Vehicle pairs of InsertTacFreightContract: the same plate and axles, but no rntrc pair. A change
// to the plate or axle limits has to be made in kVeiculo as well.
const W::TPar<V> kVeiculoTac[] = {
    {"viagem.veiculo%d.placa", T::tcStr, kSim, 1, 7, CIOT_VALOR(Placa(s.Placa()))},
    {"viagem.veiculo%d.eixos.numero", T::tcInt, kSim, 1, 2, CIOT_VALOR(s.NumeroEixos)},
};

// The requests that write a pair of the route group: the contract declaration, InsertRoute
// and Router, or all three.
enum TUsoRota { kContrato, kInclusao, kTodos };

// A route pair together with the requests that write it. Keeping one table with a mark on each row
// lets the contract and the route requests share a single order, instead of two tables that would
// have to be kept in step.
template <class S>
struct TParRota {
    // The pair as GerarPares takes it; GerarParesRota passes its address as a list of one.
    W::TPar<S> par;
    // kTodos matches every request; the other two match only when equal to the one GerarParesRota
    // derives from its argument.
    TUsoRota uso;
};

// The route's pairs in the order every request writes them: only the contract declaration
// has the route's id, only InsertRoute and Router the country, state and city names of its ends.
const TParRota<TRota> kRota[] = {
    {{"viagem.rota.id", T::tcInt, kNao, 1, 10, CIOT_VALOR(s.Id)}, kContrato},
    {{"viagem.rota.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.Nome)}, kTodos},
    {{"viagem.origem.pais.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.OrigemPaisNome)}, kInclusao},
    {{"viagem.origem.estado.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.OrigemEstadoNome)},
     kInclusao},
    {{"viagem.origem.cidade.ibge", T::tcInt, kNao, 1, 7, CIOT_VALOR(s.OrigemCidadeIbge)}, kTodos},
    {{"viagem.origem.cidade.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.OrigemCidadeNome)},
     kInclusao},
    {{"viagem.origem.cidade.latitude", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.OrigemCidadeLatitude)},
     kTodos},
    {{"viagem.origem.cidade.longitude", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.OrigemCidadeLongitude)},
     kTodos},
    {{"viagem.origem.cidade.cep", T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.OrigemCidadeCep))},
     kTodos},
    {{"viagem.origem.eixo.indicador", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.OrigemEixoSuspenso))},
     kTodos},
    {{"viagem.destino.pais.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.DestinoPaisNome)}, kInclusao},
    {{"viagem.destino.estado.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.DestinoEstadoNome)},
     kInclusao},
    {{"viagem.destino.cidade.ibge", T::tcInt, kNao, 1, 7, CIOT_VALOR(s.DestinoCidadeIbge)}, kTodos},
    {{"viagem.destino.cidade.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.DestinoCidadeNome)},
     kInclusao},
    {{"viagem.destino.cidade.latitude", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.DestinoCidadeLatitude)},
     kTodos},
    {{"viagem.destino.cidade.longitude", T::tcStr, kNao, 1, 10,
      CIOT_VALOR(s.DestinoCidadeLongitude)},
     kTodos},
    {{"viagem.destino.cidade.cep", T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.DestinoCidadeCep))},
     kTodos},
    {{"viagem.destino.eixo.indicador", T::tcStr, kSim, 1, 1,
      CIOT_VALOR(Flag(s.DestinoEixoSuspenso))},
     kTodos},
    {{"viagem.ponto.qtde", T::tcInt, kNao, 1, 10, CIOT_VALOR(s.Pontos().Count())}, kTodos},
};
// Flag gives "S" or "N" and never an empty text, so both pairs are written on every contract
// although they are marked optional. They stand apart from kRota because they come after the
// points, and only GerarRota adds them.
const W::TPar<TRota> kRotaOpcoes[] = {
    {"viagem.obter.postos", T::tcStr, kNao, 1, 1, CIOT_VALOR(Flag(s.ObterPostos))},
    {"viagem.obter.uf", T::tcStr, kNao, 1, 1, CIOT_VALOR(Flag(s.ObterUf))},
};

using PT = TRotaPontoCollectionItem;
// Pairs of one point of the route. cidade.ibge appears twice with the same key, but one row is
// kContrato and the other kInclusao, so a request writes at most one of them; marking either as
// kTodos would duplicate the key.
const TParRota<PT> kPonto[] = {
    {{"viagem.ponto%d.pais.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.PaisNome)}, kTodos},
    {{"viagem.ponto%d.estado.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.EstadoNome)}, kTodos},
    {{"viagem.ponto%d.cidade.nome", T::tcStr, kNao, 1, 50, CIOT_VALOR(s.CidadeNome)}, kTodos},
    // InsertRoute and Router take a point's city code up to 50 long.
    {{"viagem.ponto%d.cidade.ibge", T::tcInt, kNao, 1, 7, CIOT_VALOR(s.CidadeIbge)}, kContrato},
    {{"viagem.ponto%d.cidade.ibge", T::tcInt, kNao, 1, 50, CIOT_VALOR(s.CidadeIbge)}, kInclusao},
    {{"viagem.ponto%d.cidade.cep", T::tcStr, kNao, 1, 8, CIOT_VALOR(Digitos(s.CidadeCep))}, kTodos},
    {{"viagem.ponto%d.cidade.latitude", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.CidadeLatitude)},
     kTodos},
    {{"viagem.ponto%d.cidade.longitude", T::tcStr, kNao, 1, 10, CIOT_VALOR(s.CidadeLongitude)},
     kTodos},
    {{"viagem.ponto%d.eixo.indicador", T::tcStr, kSim, 1, 1, CIOT_VALOR(Flag(s.EixoSuspenso))},
     kTodos},
};

// Toll pairs written before the list of plazas. The three flags are never empty and
// roteirizar.tipo is the constant 1, so a toll left at its defaults still yields those four pairs,
// while zero identifiers and a zero plaza count are dropped as empty optional values.
const W::TPar<TPedagio> kPedagio[] = {
    {"viagem.pedagio.idavolta", T::tcStr, kNao, 1, 1, CIOT_VALOR(Flag(s.IdaVolta))},
    {"viagem.pedagio.obter.praca", T::tcStr, kNao, 1, 1, CIOT_VALOR(Flag(s.ObterPraca))},
    {"viagem.pedagio.roteirizar", T::tcStr, kNao, 1, 1, CIOT_VALOR(Flag(s.Roteirizar))},
    {"viagem.pedagio.solucao.id", T::tcInt, kNao, 1, 1, CIOT_VALOR(s.SolucaoId)},
    {"viagem.pedagio.status.id", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.StatusId)},
    {"viagem.pedagio.tag.emissor.id", T::tcInt, kNao, 1, 4, CIOT_VALOR(s.TagEmissorId)},
    {"viagem.pedagio.tag.emissor.tipo", T::tcInt, kNao, 1, 4, CIOT_VALOR(s.TagEmissorTipo)},
    {"viagem.pedagio.roteirizar.tipo", T::tcInt, kNao, 1, 1,
     [](const TPedagio&) -> QVariant { return 1; }},
    {"viagem.pedagio.caminho", T::tcInt, kNao, 1, 1, CIOT_VALOR(s.Caminho)},
    {"viagem.pedagio.praca.qtde", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.Pracas().Count())},
};

using PR = TPedagioPracaCollectionItem;
// Both pairs are optional, so a plaza with just a value of 12.5 writes only its valor, "12.50".
// The number in the key still follows the position in the list, whatever was left out.
const W::TPar<PR> kPraca[] = {
    {"viagem.pedagio.praca%d.id", T::tcInt, kNao, 1, 5, CIOT_VALOR(s.Id)},
    {"viagem.pedagio.praca%d.valor", T::tcDe2, kNao, 1, 10, CIOT_VALOR(s.Valor)},
};

// Freight totals, all required: an indicator of 0 and an item count of 0 are written, not skipped.
// The count comes last, directly before the items GerarFrete writes.
const W::TPar<TFrete> kFrete[] = {
    {"viagem.frete.valor.bruto", T::tcDe2, kSim, 1, 10, CIOT_VALOR(s.ValorBruto)},
    {"viagem.frete.pagamento.indicador", T::tcInt, kSim, 1, 1,
     CIOT_VALOR(IndicadorPagamentoPamcardToInt(s.IndicadorPagamento))},
    {"viagem.frete.item.qtde", T::tcInt, kSim, 1, 2, CIOT_VALOR(s.Itens().Count())},
};

using FI = TFreteItemCollectionItem;
// Pairs of one freight item. Both are required, so every item of the count announced by kFrete
// leaves its two pairs, zeros included.
const W::TPar<FI> kFreteItem[] = {
    {"viagem.frete.item%d.tipo", T::tcInt, kSim, 1, 3, CIOT_VALOR(s.Tipo)},
    {"viagem.frete.item%d.valor", T::tcDe2, kSim, 1, 19, CIOT_VALOR(s.Valor)},
};

using PA = TParcelaCollectionItem;
// Pairs of one instalment, all required, so unset numbers appear as 0. Subtipo is converted to
// text before it is handed over, which makes its limits count characters: 1 to 2 of them.
const W::TPar<PA> kParcela[] = {
    {"viagem.parcela%d.data", T::tcDatVcto, kSim, 1, 10, CIOT_VALOR(Data(s.Data))},
    {"viagem.parcela%d.efetivacao.tipo", T::tcInt, kSim, 1, 2, CIOT_VALOR(s.EfetivacaoTipo)},
    {"viagem.parcela%d.favorecido.tipo.id", T::tcInt, kSim, 1, 2, CIOT_VALOR(s.FavorecidoTipoId)},
    {"viagem.parcela%d.numero.cliente", T::tcStr, kSim, 1, 18, CIOT_VALOR(s.NumeroCliente)},
    {"viagem.parcela%d.status.id", T::tcInt, kSim, 1, 2, CIOT_VALOR(s.StatusId)},
    {"viagem.parcela%d.subtipo", T::tcStr, kSim, 1, 2, CIOT_VALOR(QString::number(s.Subtipo))},
    {"viagem.parcela%d.valor", T::tcDe2, kSim, 1, 11, CIOT_VALOR(s.Valor)},
};

// Settlement pairs, all optional. The two flags give "S" or an empty text, not "N" as Flag would,
// so a false one leaves no pair at all. With a default settlement nothing of this table is
// written, since zero numbers and a zero band count are also empty.
const W::TPar<TQuitacao> kQuitacao[] = {
    {"viagem.quitacao.indicador", T::tcStr, kNao, 1, 1, CIOT_VALOR(s.Indicador ? "S" : "")},
    {"viagem.quitacao.origem.pagamento", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.OrigemPagamento)},
    {"viagem.quitacao.prazo", T::tcInt, kNao, 1, 2, CIOT_VALOR(s.Prazo)},
    {"viagem.quitacao.entrega.ressalva", T::tcStr, kNao, 1, 1,
     CIOT_VALOR(s.EntregaRessalva ? "S" : "")},
    {"viagem.quitacao.desconto.tipo", T::tcInt, kNao, 1, 1, CIOT_VALOR(s.DescontoTipo)},
    {"viagem.quitacao.desconto.tolerancia", T::tcDe2, kNao, 1, 3, CIOT_VALOR(s.DescontoTolerancia)},
    {"viagem.quitacao.desconto.faixa.qtde", T::tcInt, kNao, 1, 9,
     CIOT_VALOR(s.DescontoFaixas().Count())},
};

using DF = TDescontoFaixaCollectionItem;
// Pairs of one discount band. Being required they are written even at zero: a band with only Ate =
// 2.5 gives ate "2.500", with three decimals, and percentual "0.00", with two.
const W::TPar<DF> kFaixa[] = {
    {"viagem.quitacao.desconto.faixa%d.ate", T::tcDe3, kSim, 1, 9, CIOT_VALOR(s.Ate)},
    {"viagem.quitacao.desconto.faixa%d.percentual", T::tcDe2, kSim, 1, 3, CIOT_VALOR(s.Percentual)},
};

using CE = TColetaEntregaCollectionItem;
// Key table of a pickup, built once from two prefixes and the distance key. The prefixes end in a
// dot because the field name is joined straight to them, as in
// "viagem.coletaentrega1.origem.ibge". The %d survives the building and is replaced later by
// GerarPares for each item.
const TParesTrecho kColetaEntrega("viagem.coletaentrega%d.origem.",
                                  "viagem.coletaentrega%d.destino.",
                                  "viagem.coletaentrega%d.distancia");

}  // namespace

// Writes one payee: its role, its identity documents, their count and then the table kFavorecido.
// The position in the key and the role are independent: a contract with only a driver writes
// "viagem.favorecido1.tipo" = 3. The position comes from FIndiceFavorecido, which the calling
// declaration must set to 0 before the first payee.
void TCIOTW_Pamcard::GerarFavorecido(int papel, const TPessoa& p) {
    const QString documento = Reduzido(p.CpfOuCnpj);
    // A person without a document is skipped before the counter moves, so the payees that are
    // written stay numbered 1, 2, 3 without gaps.
    if (documento.isEmpty())
        return;
    ++FIndiceFavorecido;
    // Document 1 is the CPF or CNPJ itself, known to exist at this point; the optional ones below
    // continue from it.
    FIndiceFavorecidoDocumento = 1;
    const QString prefixo =
        QStringLiteral("viagem.favorecido") + QString::number(FIndiceFavorecido);
    const bool cpf = documento.size() == 11;
    // Builds a key of the current document. The counter is read at each call, not when the lambda
    // is created, so every block below has to increment it before calling doc; after the second
    // increment doc(".tipo") gives "viagem.favorecido1.documento3.tipo".
    auto doc = [&](const char* sufixo) {
        return prefixo + QStringLiteral(".documento") +
               QString::number(FIndiceFavorecidoDocumento) + QString::fromUtf8(sufixo);
    };
    GerarCampoChaveValor(T::tcInt, prefixo + QStringLiteral(".tipo"), 1, 1, kSim, papel);
    // Type 2 for a CPF and 1 for everything else, the same split as the Cpf helper makes for
    // fiscal parties.
    GerarCampoChaveValor(T::tcInt, doc(".tipo"), 1, 1, kSim, cpf ? 2 : 1);
    GerarCampoChaveValor(T::tcStr, doc(".numero"), 1, 30, kSim, documento);
    // The RNTRC is compared by its digits, so a text holding only punctuation adds no document.
    // Its type depends on the holder: 5 with a CPF, 6 otherwise.
    if (!Digitos(p.RNTRC).isEmpty()) {
        ++FIndiceFavorecidoDocumento;
        GerarCampoChaveValor(T::tcInt, doc(".tipo"), 1, 1, kNao, cpf ? 5 : 6);
        GerarCampoChaveValor(T::tcStr, doc(".numero"), 1, 30, kNao, Digitos(p.RNTRC));
    }
    // The RG applies to a CPF holder only; one filled in for a CNPJ is ignored and takes no
    // number. This is the only document with a uf, which is left out when RgUf is empty.
    if (cpf && !Digitos(p.Rg).isEmpty()) {
        ++FIndiceFavorecidoDocumento;
        GerarCampoChaveValor(T::tcInt, doc(".tipo"), 1, 1, kNao, 3);
        GerarCampoChaveValor(T::tcStr, doc(".numero"), 1, 30, kNao, Digitos(p.Rg));
        GerarCampoChaveValor(T::tcStr, doc(".uf"), 1, 2, kNao, p.RgUf);
    }
    // Also limited to a CPF holder. Having no RG does not leave a hole: with RNTRC and PIS/PASEP
    // alone this is document 3.
    if (cpf && !Digitos(p.PISPASEP).isEmpty()) {
        ++FIndiceFavorecidoDocumento;
        GerarCampoChaveValor(T::tcInt, doc(".tipo"), 1, 1, kNao, 7);
        GerarCampoChaveValor(T::tcStr, doc(".numero"), 1, 30, kNao, Digitos(p.PISPASEP));
    }
    // Written after the documents because only now does the counter hold the total. A CPF with
    // RNTRC, RG and PIS/PASEP gives 4; a CNPJ with the same fields filled gives 2.
    GerarCampoChaveValor(T::tcInt, prefixo + QStringLiteral(".documento.qtde"), 1, 1, kSim,
                         FIndiceFavorecidoDocumento);
    // The payee's number is already in the prefix and the table's keys have no %d, so the index 0
    // is unused. The template argument is spelled out because it cannot be deduced from a plain
    // array passed as a span.
    GerarPares<TPessoa>(kFavorecido, p, 0, prefixo);
}

// Writes one party of a fiscal document, identified either by its code at the operator or by the
// full table kPessoaFiscal. The caller passes the document's 1-based number and the role, and has
// to reset FIndicePessoaFiscal when it moves to another document.
void TCIOTW_Pamcard::GerarPessoaFiscal(int documento, int papel, const TPessoa& p) {
    if (Reduzido(p.CpfOuCnpj).isEmpty())
        return;
    // Advanced only for a party that is present, so a document with just a consignee has it as
    // pessoafiscal1 with role 3.
    ++FIndicePessoaFiscal;
    const QString prefixo =
        QStringLiteral("viagem.documento%1.pessoafiscal%2").arg(documento).arg(FIndicePessoaFiscal);
    GerarCampoChaveValor(T::tcInt, prefixo + QStringLiteral(".tipo"), 1, 1, kSim, papel);
    // A code of 0 means none: the pair is then dropped as an empty optional value and the table
    // below is written in its place.
    GerarCampoChaveValor(T::tcInt, prefixo + QStringLiteral(".codigo"), 1, 10, kNao,
                         p.CodigoNaIntegradora);
    // A party known to the operator by its code needs nothing more.
    if (p.CodigoNaIntegradora == 0)
        GerarPares<TPessoa>(kPessoaFiscal, p, 0, prefixo);
}

// Writes the count of documents and, for each, its pairs followed by its parties. Without a trip
// there is no group at all, not even the count; a trip without documents still writes the count,
// because it is required.
void TCIOTW_Pamcard::GerarDocumentos(const A& a) {
    if (a.Viagens().Count() == 0)
        return;
    // Only the first trip's documents.
    const TNotaFiscalCollection& notas = a.Viagens()[0].NotasFiscais();
    GerarCampoChaveValor(T::tcInt, Chave("viagem.documento.qtde"), 1, 10, kSim, notas.Count());
    for (int i = 0; i < notas.Count(); ++i) {
        const TNotaFiscalCollectionItem& n = notas[i];
        GerarPares<N>(kDocumento, n, i + 1);
        // Party numbers restart at 1 in every document. Without this, the first party of a second
        // document would continue from the last one of the first, out of step with its
        // pessoafiscal.qtde.
        FIndicePessoaFiscal = 0;
        // Roles 1, 2 and 3 are fixed by the field the party comes from; the order of the calls
        // sets the numbers of those present.
        GerarPessoaFiscal(i + 1, 1, n.Remetente());
        GerarPessoaFiscal(i + 1, 2, n.Destinatario());
        GerarPessoaFiscal(i + 1, 3, n.Consignatario());
    }
}

// Writes the common vehicle pairs, ending in the count, and then each vehicle in list order. Used
// by the full contract only; the TAC declaration writes its own count and kVeiculoTac.
void TCIOTW_Pamcard::GerarVeiculos(const A& a) {
    GerarPares<A>(kVeiculoCabecalho, a);
    for (int i = 0; i < a.Veiculos().Count(); ++i)
        GerarPares<V>(kVeiculo, a.Veiculos()[i], i + 1);
}

// Writes the route's own pairs and then its points, choosing rows by the request: true for the
// contract declaration, false for InsertRoute and Router. GerarRota adds the pairs that only the
// contract has after these.
void TCIOTW_Pamcard::GerarParesRota(const TRota& r, bool contrato) {
    const TUsoRota pedido = contrato ? kContrato : kInclusao;
    // The pairs of a table that this request writes.
    const auto gerar = [&](const auto& tabela, const auto& fonte, int indice) {
        // Rows are filtered one at a time, so those that remain keep the order of the table. Each
        // goes to GerarPares as a span of one, which reuses its handling of %d and of the limits;
        // the generic parameters let the same code serve the route and its points.
        for (const auto& p : tabela)
            if (p.uso == kTodos || p.uso == pedido)
                GerarPares(std::span(&p.par, 1), fonte, indice);
    };
    // kRota has to be finished first, as its last row is the number of points that the loop then
    // writes.
    gerar(kRota, r, 0);
    for (int i = 0; i < r.Pontos().Count(); ++i)
        gerar(kPonto, r.Pontos()[i], i + 1);
}

// The contract's route group: the shared pairs and points, then the two options. The order
// matters, since the options come after the last point and not beside the route's own pairs.
void TCIOTW_Pamcard::GerarRota(const TRota& r) {
    GerarParesRota(r, true);
    GerarPares<TRota>(kRotaOpcoes, r);
}

// Writes the toll's pairs, ending in the number of plazas, and then one group per plaza numbered
// from 1.
void TCIOTW_Pamcard::GerarPedagio(const TPedagio& t) {
    GerarPares<TPedagio>(kPedagio, t);
    for (int i = 0; i < t.Pracas().Count(); ++i)
        GerarPares<PR>(kPraca, t.Pracas()[i], i + 1);
}

// Writes the freight totals and then the items they announce. Both contract declarations use it.
void TCIOTW_Pamcard::GerarFrete(const TFrete& f) {
    GerarPares<TFrete>(kFrete, f);
    for (int i = 0; i < f.Itens().Count(); ++i)
        GerarPares<FI>(kFreteItem, f.Itens()[i], i + 1);
}

// The count is optional, so an empty list leaves no trace: a count of 0 is dropped and the loop
// does not run. In the pickups group the count is required and 0 is written.
void TCIOTW_Pamcard::GerarParcelas(const TParcelaCollection& parcelas) {
    GerarCampoChaveValor(T::tcInt, Chave("viagem.parcela.qtde"), 1, 10, kNao, parcelas.Count());
    for (int i = 0; i < parcelas.Count(); ++i)
        GerarPares<PA>(kParcela, parcelas[i], i + 1);
}

// Writes the settlement and then its discount bands. The bands do not depend on the settlement's
// indicator: they are written whenever the list has items.
void TCIOTW_Pamcard::GerarQuitacao(const TQuitacao& q) {
    GerarPares<TQuitacao>(kQuitacao, q);
    for (int i = 0; i < q.DescontoFaixas().Count(); ++i)
        GerarPares<DF>(kFaixa, q.DescontoFaixas()[i], i + 1);
}

// Writes the number of pickups, even when it is 0, and one group per item using the keys prepared
// in kColetaEntrega.
void TCIOTW_Pamcard::GerarColetaEntrega(const TColetaEntregaCollection& itens) {
    GerarCampoChaveValor(T::tcInt, Chave("viagem.coletaentrega.qtde"), 1, 2, kSim, itens.Count());
    for (int i = 0; i < itens.Count(); ++i)
        GerarPares<CE>(kColetaEntrega.Pares(), itens[i], i + 1);
}

// Writes InsertFreightContract as one ordered sequence of pairs read from the contract. The order
// of the calls is the order of the pairs in the XML, so moving a line changes the request. Missing
// required values do not stop it: they add alerts and the sequence goes on to the end.
void TCIOTW_Pamcard::GerarAdicionarOperacao() {
    const A& a = CIOT->AdicionarOperacao();
    GerarContexto("InsertFreightContract");
    // The counter is a member and keeps its value between requests; without the reset a second
    // declaration by the same writer would start its payees at a later number.
    FIndiceFavorecido = 0;
    GerarCabecalho(a, false);
    // The quantity goes before the groups, so the payees are counted ahead with the same emptiness
    // test that GerarFavorecido uses to skip one. The casts give the braced list a single pointer
    // type, without which the loop would not compile.
    int favorecidos = 0;
    for (const TPessoa* p : {static_cast<const TPessoa*>(&a.Contratado()), &a.Subcontratante(),
                             static_cast<const TPessoa*>(&a.Motorista())})
        if (!Reduzido(p->CpfOuCnpj).isEmpty())
            ++favorecidos;
    GerarCampoChaveValor(T::tcInt, Chave("viagem.favorecido.qtde"), 1, 2, kSim, favorecidos);
    // Roles 1, 2 and 3. Their numbers depend on who is present: without a subcontractor the driver
    // is written as favorecido2 with tipo 3.
    GerarFavorecido(1, a.Contratado());
    GerarFavorecido(2, a.Subcontratante());
    GerarFavorecido(3, a.Motorista());
    GerarCampoChaveValor(T::tcStr, Chave("viagem.contrato.numero"), 1, 30, kNao,
                         a.CodigoIdentificacaoOperacaoPrincipal);
    // The identifier is a text given to an integer pair. Despite the maximum of 18, tcInt holds 32
    // bits: "123" passes, while "abc" and "2147483648" are written as 0 and raise an alert.
    GerarCampoChaveValor(T::tcInt, Chave("viagem.id.cliente"), 1, 18, kSim, a.IdOperacaoCliente);
    GerarCampoChaveValor(T::tcDatVcto, Chave("viagem.data.partida"), 1, 10, kSim,
                         Data(a.DataInicioViagem));
    GerarCampoChaveValor(T::tcDatVcto, Chave("viagem.data.termino"), 1, 10, kSim,
                         Data(a.DataFimViagem));
    GerarVeiculos(a);
    // The distance comes from the first trip, so the list is tested before it is indexed. With no
    // trip the pair is left out and raises no alert, although it is marked as required.
    if (a.Viagens().Count() > 0)
        GerarCampoChaveValor(T::tcInt, Chave("viagem.distancia.km"), 1, 10, kSim,
                             a.Viagens()[0].DistanciaPercorrida);
    GerarCampoChaveValor(T::tcInt, Chave("viagem.carga.tipo"), 1, 2, kSim,
                         TipoCargaToStr(a.CodigoTipoCarga));
    GerarCampoChaveValor(T::tcInt, Chave("viagem.carga.natureza"), 4, 4, kSim,
                         a.CodigoNCMNaturezaCarga);
    GerarCampoChaveValor(T::tcDe2, Chave("viagem.carga.peso"), 1, 7, kSim, a.PesoCarga);
    GerarCampoChaveValor(T::tcInt, Chave("viagem.carga.perfil.id"), 1, 1, kNao, a.CargaPerfilId);
    GerarCampoChaveValor(T::tcDe2, Chave("viagem.carga.valorunitario"), 1, 11, kNao,
                         a.CargaValorUnitario);
    GerarDocumentos(a);
    GerarRota(a.Rota());
    GerarPedagio(a.Pedagio());
    GerarFrete(a.Frete());
    GerarParcelas(a.Parcelas());
    GerarQuitacao(a.Quitacao());
    // The flags become integers, and 0 is empty for an optional pair: true writes "1" and false
    // writes nothing.
    GerarCampoChaveValor(T::tcInt, Chave("viagem.diferencafrete.credito"), 1, 1, kNao,
                         a.DiferencaFreteCredito ? 1 : 0);
    GerarCampoChaveValor(T::tcInt, Chave("viagem.diferencafrete.debito"), 1, 1, kNao,
                         a.DiferencaFreteDebito ? 1 : 0);
    GerarCampoChaveValor(T::tcDe2, Chave("viagem.diferencafrete.tarifamotorista"), 1, 11, kNao,
                         a.DiferencaFreteTarifaMotorista);
    GerarCampoChaveValor(T::tcStr, Chave("viagem.comprovacao.observacao"), 1, 4000, kNao,
                         a.ComprovacaoObservacao);
    // The reduced document serves for two decisions: whether the issuer's group exists, and
    // whether its type is "2", for 11 characters, or "1".
    const QString emissor = Reduzido(a.CiotEmissor().CpfOuCnpj);
    if (!emissor.isEmpty()) {
        GerarCampoChaveValor(T::tcStr, Chave("viagem.ciot.emissor.cliente.documento.tipo"), 1, 1,
                             kNao, emissor.size() == 11 ? "2" : "1");
        GerarCampoChaveValor(T::tcStr, Chave("viagem.ciot.emissor.cliente.documento.numero"), 1, 14,
                             kNao, a.CiotEmissor().CpfOuCnpj);
        GerarCampoChaveValor(T::tcStr, Chave("viagem.ciot.emissor.cliente.nome"), 1, 60, kNao,
                             a.CiotEmissor().NomeOuRazaoSocial);
    }
    // Neither result is 0, so this optional pair is always written.
    GerarCampoChaveValor(T::tcInt, Chave("viagem.contratacao.tipo"), 1, 1, kNao,
                         a.ComposicaoVeicular ? 1 : 2);
    GerarCampoChaveValor(T::tcStr, Chave("viagem.retorno.vazio.indicador"), 1, 1, kSim,
                         Flag(a.RetornoVazio));
    GerarCampoChaveValor(T::tcInt, Chave("viagem.operacao.tipo"), 1, 1, kSim,
                         TipoOperacaoPamcardToInt(a.TipoOperacao));
    // The contractors' group belongs to the fractioned operation alone; for other types the list
    // is ignored even when filled. It sits between the operation's type and the pickups.
    if (a.TipoOperacao == tpTipoOperacaoPamcard::topFracionada) {
        const TPessoaCollection& c = a.ContratantesCargaFracionada();
        GerarCampoChaveValor(T::tcInt, Chave("viagem.contratante.carga.fracionada.qtde"), 1, 2,
                             kSim, c.Count());
        for (int i = 0; i < c.Count(); ++i) {
            // Builds the common start of the two keys of contractor i + 1, for example
            // "viagem.contratante.carga.fracionada.documento2" for the second in the list.
            const QString base =
                QStringLiteral("viagem.contratante.carga.fracionada.documento%1").arg(i + 1);
            GerarCampoChaveValor(T::tcInt, base + QStringLiteral(".tipo"), 1, 14, kSim,
                                 Digitos(c[i].CpfOuCnpj).size() == 11 ? 2 : 1);
            GerarCampoChaveValor(T::tcStr, base + QStringLiteral(".numero"), 1, 14, kSim,
                                 c[i].CpfOuCnpj);
        }
    }
    // Outside the condition above: every type of operation has this group, at least with its
    // count.
    GerarColetaEntrega(a.ColetaEntrega());
}

// Writes InsertTacFreightContract from the same contract object, as a shorter sequence: the
// contractor is the only payee, and there is no departure date, vehicle category, distance, cargo,
// route, toll, settlement or pickup. Fields of those groups may be filled; they are not read here.
void TCIOTW_Pamcard::GerarAdicionarOperacaoTacAgregado() {
    const A& a = CIOT->AdicionarOperacao();
    GerarContexto("InsertTacFreightContract");
    FIndiceFavorecido = 0;
    // true asks for the head-office and branch documents as digits, where the full contract asks
    // for them reduced.
    GerarCabecalho(a, true);
    GerarCampoChaveValor(T::tcInt, Chave("viagem.favorecido.qtde"), 1, 2, kSim,
                         Digitos(a.Contratado().CpfOuCnpj).isEmpty() ? 0 : 1);
    GerarFavorecido(1, a.Contratado());
    GerarCampoChaveValor(T::tcStr, Chave("viagem.contrato.numero"), 1, 30, kNao,
                         a.CodigoIdentificacaoOperacaoPrincipal);
    GerarCampoChaveValor(T::tcInt, Chave("viagem.id.cliente"), 1, 18, kSim, a.IdOperacaoCliente);
    GerarCampoChaveValor(T::tcDatVcto, Chave("viagem.data.termino"), 1, 10, kSim,
                         Data(a.DataFimViagem));
    // kVeiculoCabecalho is not used here, so the count it would have given has to be written
    // before the vehicles.
    GerarCampoChaveValor(T::tcInt, Chave("viagem.veiculo.qtde"), 1, 1, kSim, a.Veiculos().Count());
    for (int i = 0; i < a.Veiculos().Count(); ++i)
        GerarPares<V>(kVeiculoTac, a.Veiculos()[i], i + 1);
    // The same group as in the full contract, so here too nothing is written when there is no
    // trip.
    GerarDocumentos(a);
    GerarFrete(a.Frete());
    GerarParcelas(a.Parcelas());
}

}  // namespace transport::ciot
