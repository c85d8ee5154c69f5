#include "serviceorders/general/store/caches_ficha_os_geral.h"

#include "platform/base/date_time.h"
#include "serviceorders/general/store/data_hora_firebird.h"

#include <functional>

namespace serviceorders {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {

struct Definicao {
    const char* nome;
    FieldType tipo;
    int tamanho = 0;
};

using Definicoes = std::initializer_list<Definicao>;

const FieldType kInt = FieldType::Integer;
const FieldType kInt64 = FieldType::BigInt;
const FieldType kTexto = FieldType::VarChar;
const FieldType kMemo = FieldType::TextBlob;
const FieldType kMoeda = FieldType::Numeric;
const FieldType kDataHora = FieldType::Timestamp;
const FieldType kHora = FieldType::Time;

const Definicoes kCabecalho = {{"ID_OSGERAL", kInt},           {"ID_CLIENTE", kInt},
                               {"ID_USUARIO", kInt},           {"ID_TECNICO", kInt},
                               {"ID_PARCELAMENTO", kInt},      {"SITUACAO", kTexto, 1},
                               {"APRAZO", kTexto, 1},          {"OBSERVACAO", kMemo},
                               {"DT_CADASTRO", kDataHora},     {"DT_ENTRADA", kDataHora},
                               {"DT_FECHAMENTO", kDataHora},   {"DT_ENTREGA", kDataHora},
                               {"DT_CANCELAMENTO", kDataHora}, {"ID_USUARIO_CANCELAMENTO", kInt}};
const Definicoes kProdutos = {{"ID_OSGERAL", kInt},      {"ID_PRODUTO", kInt},
                              {"ID_UNIDADE", kTexto, 3}, {"ID_USUARIO", kInt},
                              {"QUANTIDADE", kMoeda},    {"VL_UNITARIO", kMoeda},
                              {"VL_TOTAL", kMoeda},      {"TIPO_DESCONTO", kTexto, 1},
                              {"TAXA_DESCONTO", kMoeda}, {"VL_DESCONTO", kMoeda}};
const Definicoes kServicos = {{"ID_OSGERAL", kInt},      {"ID_PRODUTO", kInt},
                              {"ID_UNIDADE", kTexto, 3}, {"ID_USUARIO", kInt},
                              {"QUANTIDADE", kMoeda},    {"VL_UNITARIO", kMoeda},
                              {"VL_TOTAL", kMoeda}};
const Definicoes kObjetos = {{"ID_OSGERAL", kInt},
                             {"ID_CLIENTE_OBJETO", kInt},
                             {"ID_USUARIO_ENTREGA", kInt},
                             {"PROBLEMA", kMemo},
                             {"OBSERVACAO", kMemo},
                             {"OBSERVACAO_ENTREGA", kMemo},
                             {"DT_GARANTIA", kDataHora},
                             {"DT_REVISAO", kDataHora},
                             {"DT_ENTREGA", kDataHora},
                             {"DT_ENTRADA", kDataHora},
                             {"DT_PREVISAO_ENTREGA", kDataHora},
                             {"BUSCADESCRICAO", kTexto, 100}};
const Definicoes kDuplicatas = {{"ID_OSGERAL", kInt},
                                {"ID_DUPLICATA", kInt},
                                {"ID_PARCELAMENTO", kInt},
                                {"ID_USUARIO", kInt},
                                {"NUMERO_DOCUMENTO", kTexto, 255},
                                {"AVISTA", kTexto, 1},
                                {"SITUACAO", kTexto, 1},
                                {"AGRUPA", kTexto, 1},
                                {"DT_VENCIMENTO", kDataHora},
                                {"DT_LIQUIDACAO", kDataHora},
                                {"VALOR", kMoeda},
                                {"VALOR_BASE_COMISSAO", kMoeda},
                                {"ID_RECEBER", kInt64}};
const Definicoes kCartoes = {{"ID_OSGERAL", kInt},         {"ID_PARCELA", kInt},
                             {"ID_CARTAO", kInt},          {"DT_EMISSAO", kDataHora},
                             {"HR_EMISSAO", kHora},        {"DT_VENCIMENTO", kDataHora},
                             {"NU_NSU", kTexto, 255},      {"NU_AUTORIZACAO", kTexto, 255},
                             {"VL_PARCELA", kMoeda},       {"VL_BASE_COMISSAO", kMoeda},
                             {"ID_CARTAOCONTROLE", kInt64}};
const Definicoes kCheques = {{"ID_OSGERAL", kInt},
                             {"ID_PARCELA", kInt},
                             {"CHR_IDBANCO", kInt},
                             {"CHR_AGENCIA", kTexto, 255},
                             {"CHR_CONTA", kTexto, 255},
                             {"CHR_NUMCHEQUE", kTexto, 255},
                             {"CHR_DTVENCIMENTO", kDataHora},
                             {"CHR_VALOR", kMoeda},
                             {"CHR_OBSERVACAO", kMemo},
                             {"CHR_IDCHEQUEREC", kInt64}};
const Definicoes kDeslocamentos = {
    {"ID_OSGERAL", kInt}, {"DT_INICIO", kDataHora}, {"DT_FIM", kDataHora}, {"KM_INICIO", kInt},
    {"KM_FIM", kInt},     {"CAR_PLACA", kTexto, 8}, {"PERCORRIDA", kInt},  {"TEMPO_OS", kInt}};

void Redefinir(MemoryTable& t, Definicoes campos) {
    t.Close();
    t.Clear();
    for (const Definicao& d : campos) {
        MemoryField f;
        f.name = QString::fromLatin1(d.nome);
        f.type = d.tipo;
        f.size = d.tamanho;
        t.AddField(f);
    }
    t.Open();
}

// The values written into a row, by field name.
class Escrita {
public:
    explicit Escrita(MemoryTable& t) : t_(t) {}
    Escrita& V(const char* campo, const QVariant& valor) {
        t_.SetValue(QString::fromLatin1(campo), valor);
        return *this;
    }
    Escrita& Moeda(const char* campo, Currency valor) {
        return V(campo, QVariant::fromValue(valor));
    }
    // A date only when above 0: 0 stands for no date.
    Escrita& Data(const char* campo, TDateTime valor) {
        return V(campo,
                 valor > 0 ? QVariant(platform::base::TDateTimeToDateTime(valor)) : QVariant());
    }
    Escrita& Hora(const char* campo, TDateTime valor) {
        return V(campo, platform::base::TDateTimeToTime(valor));
    }

private:
    MemoryTable& t_;
};

// The current row read back as the record's field types; null gives 0 or empty.
class Leitura {
public:
    explicit Leitura(const MemoryTable& t) : t_(t) {}
    QVariant V(const char* campo) const { return t_.Value(QString::fromLatin1(campo)); }
    int Inteiro(const char* campo) const { return V(campo).toInt(); }
    qint64 Inteiro64(const char* campo) const { return V(campo).toLongLong(); }
    QString Texto(const char* campo) const { return V(campo).toString(); }
    Currency Moeda(const char* campo) const {
        const QVariant v = V(campo);
        if (v.isNull() || !v.isValid())
            return Currency();
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>();
        if (v.metaType().id() == QMetaType::QString)
            return Currency::Parse(v.toString()).value_or(Currency());
        return Currency::FromDoubleBankers(v.toDouble());
    }
    TDateTime Data(const char* campo) const {
        const QVariant v = V(campo);
        if (v.metaType().id() == QMetaType::QDate)
            return platform::base::DateToTDateTime(v.toDate());
        const TDateTime d = platform::base::DateTimeToTDateTime(v.toDateTime());
        return d > 0 ? d : 0;
    }
    TDateTime Hora(const char* campo) const {
        const QVariant v = V(campo);
        if (v.metaType().id() == QMetaType::QDateTime)
            return platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), v.toDateTime().time());
        return platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), v.toTime());
    }

private:
    const MemoryTable& t_;
};

template <class T>
void Carregar(MemoryTable& t, Definicoes campos, const QList<T>& linhas, int ordem,
              const std::function<void(Escrita&, const T&)>& escrever) {
    Redefinir(t, campos);
    for (const T& l : linhas) {
        t.Append();
        Escrita e(t);
        escrever(e, l);
        e.V("ID_OSGERAL", ordem);
        t.Post();
    }
    t.First();
}

template <class T>
QList<T> Ler(MemoryTable& t, const std::function<T(const Leitura&)>& ler) {
    t.Post();
    const int atual = t.RecNo();
    QList<T> linhas;
    const Leitura l(t);
    if (t.First()) {
        do {
            linhas.append(ler(l));
        } while (t.Next());
    }
    if (atual >= 0 && atual < t.RecordCount())
        t.MoveTo(atual);
    return linhas;
}

}  // namespace

int HorasEntre(TDateTime Inicio, TDateTime Fim) {
    const qint64 ms = MilissegundosDataHora(Fim) - MilissegundosDataHora(Inicio);
    return int(ms / 3600000);
}

void CarregarCachesOSGeral(const TRascunhoOSGeral& Ordem, TCachesOSGeral Tabelas) {
    const int ordem = Ordem.Codigo;
    Carregar<TRascunhoOSGeral>(Tabelas.Cabecalho, kCabecalho, {Ordem}, ordem,
                               [](Escrita& e, const TRascunhoOSGeral& o) {
                                   e.V("ID_CLIENTE", o.Cliente)
                                       .V("ID_USUARIO", o.Atendente)
                                       .V("ID_TECNICO", o.Tecnico)
                                       .V("ID_PARCELAMENTO", o.Condicao)
                                       .V("SITUACAO", o.Situacao)
                                       .V("APRAZO", o.APrazo)
                                       .V("OBSERVACAO", o.Observacao)
                                       .Data("DT_CADASTRO", o.Cadastro)
                                       .Data("DT_ENTRADA", o.Entrada)
                                       .Data("DT_FECHAMENTO", o.Fechamento)
                                       .Data("DT_ENTREGA", o.Entrega)
                                       .Data("DT_CANCELAMENTO", o.Cancelamento)
                                       .V("ID_USUARIO_CANCELAMENTO", o.UsuarioCancelamento);
                               });
    Carregar<TProdutoOSGeral>(Tabelas.Produtos, kProdutos, Ordem.Produtos, ordem,
                              [](Escrita& e, const TProdutoOSGeral& p) {
                                  e.V("ID_PRODUTO", p.Codigo)
                                      .V("ID_UNIDADE", p.Unidade)
                                      .V("ID_USUARIO", p.Usuario)
                                      .Moeda("QUANTIDADE", p.Quantidade)
                                      .Moeda("VL_UNITARIO", p.ValorUnitario)
                                      .Moeda("VL_TOTAL", p.Total)
                                      .V("TIPO_DESCONTO", p.TipoDesconto)
                                      .Moeda("TAXA_DESCONTO", p.TaxaDesconto)
                                      .Moeda("VL_DESCONTO", p.Desconto);
                              });
    Carregar<TServicoOSGeral>(Tabelas.Servicos, kServicos, Ordem.Servicos, ordem,
                              [](Escrita& e, const TServicoOSGeral& s) {
                                  e.V("ID_PRODUTO", s.Codigo)
                                      .V("ID_UNIDADE", s.Unidade)
                                      .V("ID_USUARIO", s.Usuario)
                                      .Moeda("QUANTIDADE", s.Quantidade)
                                      .Moeda("VL_UNITARIO", s.ValorUnitario)
                                      .Moeda("VL_TOTAL", s.Total);
                              });
    Carregar<TObjetoOSGeral>(Tabelas.Objetos, kObjetos, Ordem.Objetos, ordem,
                             [](Escrita& e, const TObjetoOSGeral& o) {
                                 e.V("ID_CLIENTE_OBJETO", o.Codigo)
                                     .V("ID_USUARIO_ENTREGA", o.UsuarioEntrega)
                                     .V("PROBLEMA", o.Problema)
                                     .V("OBSERVACAO", o.Observacao)
                                     .V("OBSERVACAO_ENTREGA", o.ObservacaoEntrega)
                                     .Data("DT_GARANTIA", o.Garantia)
                                     .Data("DT_REVISAO", o.Revisao)
                                     .Data("DT_ENTREGA", o.Entrega)
                                     .Data("DT_ENTRADA", o.Entrada)
                                     .Data("DT_PREVISAO_ENTREGA", o.PrevisaoEntrega)
                                     .V("BUSCADESCRICAO", o.Descricao);
                             });
    Carregar<TDuplicataOSGeral>(Tabelas.Duplicatas, kDuplicatas, Ordem.Duplicatas, ordem,
                                [](Escrita& e, const TDuplicataOSGeral& d) {
                                    e.V("ID_DUPLICATA", d.Codigo)
                                        .V("ID_PARCELAMENTO", d.Condicao)
                                        .V("ID_USUARIO", d.Usuario)
                                        .V("NUMERO_DOCUMENTO", d.Numero)
                                        .V("AVISTA", d.AVista)
                                        .V("SITUACAO", d.Situacao)
                                        .V("AGRUPA", d.Agrupa)
                                        .Data("DT_VENCIMENTO", d.Vencimento)
                                        .Data("DT_LIQUIDACAO", d.Liquidacao)
                                        .Moeda("VALOR", d.Valor)
                                        .Moeda("VALOR_BASE_COMISSAO", d.BaseComissao)
                                        .V("ID_RECEBER", d.Titulo);
                                });
    Carregar<TCartaoOSGeral>(Tabelas.Cartoes, kCartoes, Ordem.Cartoes, ordem,
                             [](Escrita& e, const TCartaoOSGeral& c) {
                                 e.V("ID_PARCELA", c.Codigo)
                                     .V("ID_CARTAO", c.Cartao)
                                     .Data("DT_EMISSAO", c.Emissao)
                                     .Hora("HR_EMISSAO", c.Hora)
                                     .Data("DT_VENCIMENTO", c.Vencimento)
                                     .V("NU_NSU", c.NSU)
                                     .V("NU_AUTORIZACAO", c.Autorizacao)
                                     .Moeda("VL_PARCELA", c.Valor)
                                     .Moeda("VL_BASE_COMISSAO", c.BaseComissao)
                                     .V("ID_CARTAOCONTROLE", c.Controle);
                             });
    Carregar<TChequeOSGeral>(Tabelas.Cheques, kCheques, Ordem.Cheques, ordem,
                             [](Escrita& e, const TChequeOSGeral& c) {
                                 e.V("ID_PARCELA", c.Codigo)
                                     .V("CHR_IDBANCO", c.Banco)
                                     .V("CHR_AGENCIA", c.Agencia)
                                     .V("CHR_CONTA", c.Conta)
                                     .V("CHR_NUMCHEQUE", c.Numero)
                                     .Data("CHR_DTVENCIMENTO", c.Vencimento)
                                     .Moeda("CHR_VALOR", c.Valor)
                                     .V("CHR_OBSERVACAO", c.Observacao)
                                     .V("CHR_IDCHEQUEREC", c.Recebimento);
                             });
    Carregar<TDeslocamentoOSGeral>(
        Tabelas.Deslocamentos, kDeslocamentos, Ordem.Deslocamentos, ordem,
        [](Escrita& e, const TDeslocamentoOSGeral& d) {
            e.Data("DT_INICIO", d.Inicio)
                .Data("DT_FIM", d.Fim)
                .V("KM_INICIO", d.KmInicio)
                .V("KM_FIM", d.KmFim)
                .V("CAR_PLACA", d.Placa)
                .V("PERCORRIDA", d.KmFim > 0 ? QVariant(d.KmFim - d.KmInicio) : QVariant())
                .V("TEMPO_OS",
                   d.Fim > d.Inicio ? QVariant(HorasEntre(d.Inicio, d.Fim)) : QVariant());
        });
}

void LerCachesOSGeral(TCachesOSGeral Tabelas, TRascunhoOSGeral& Ordem) {
    TRascunhoOSGeral o;
    MemoryTable& cab = Tabelas.Cabecalho;
    cab.Post();
    const Leitura h(cab);
    o.Codigo = h.Inteiro("ID_OSGERAL");
    o.Cliente = h.Inteiro("ID_CLIENTE");
    o.Atendente = h.Inteiro("ID_USUARIO");
    o.Tecnico = h.Inteiro("ID_TECNICO");
    o.Condicao = h.Inteiro("ID_PARCELAMENTO");
    o.Situacao = h.Texto("SITUACAO");
    o.APrazo = h.Texto("APRAZO");
    o.Observacao = h.Texto("OBSERVACAO");
    o.Cadastro = h.Data("DT_CADASTRO");
    o.Entrada = h.Data("DT_ENTRADA");
    o.Fechamento = h.Data("DT_FECHAMENTO");
    o.Entrega = h.Data("DT_ENTREGA");
    o.Cancelamento = h.Data("DT_CANCELAMENTO");
    o.UsuarioCancelamento = h.Inteiro("ID_USUARIO_CANCELAMENTO");

    o.Produtos = Ler<TProdutoOSGeral>(Tabelas.Produtos, [](const Leitura& l) {
        TProdutoOSGeral p;
        p.Codigo = l.Inteiro("ID_PRODUTO");
        p.Unidade = l.Texto("ID_UNIDADE");
        p.Usuario = l.Inteiro("ID_USUARIO");
        p.Quantidade = l.Moeda("QUANTIDADE");
        p.ValorUnitario = l.Moeda("VL_UNITARIO");
        p.Total = l.Moeda("VL_TOTAL");
        p.TipoDesconto = l.Texto("TIPO_DESCONTO");
        p.TaxaDesconto = l.Moeda("TAXA_DESCONTO");
        p.Desconto = l.Moeda("VL_DESCONTO");
        return p;
    });
    o.Servicos = Ler<TServicoOSGeral>(Tabelas.Servicos, [](const Leitura& l) {
        TServicoOSGeral s;
        s.Codigo = l.Inteiro("ID_PRODUTO");
        s.Unidade = l.Texto("ID_UNIDADE");
        s.Usuario = l.Inteiro("ID_USUARIO");
        s.Quantidade = l.Moeda("QUANTIDADE");
        s.ValorUnitario = l.Moeda("VL_UNITARIO");
        s.Total = l.Moeda("VL_TOTAL");
        return s;
    });
    o.Objetos = Ler<TObjetoOSGeral>(Tabelas.Objetos, [](const Leitura& l) {
        TObjetoOSGeral b;
        b.Codigo = l.Inteiro("ID_CLIENTE_OBJETO");
        b.UsuarioEntrega = l.Inteiro("ID_USUARIO_ENTREGA");
        b.Descricao = l.Texto("BUSCADESCRICAO");
        b.Problema = l.Texto("PROBLEMA");
        b.Observacao = l.Texto("OBSERVACAO");
        b.ObservacaoEntrega = l.Texto("OBSERVACAO_ENTREGA");
        b.Garantia = l.Data("DT_GARANTIA");
        b.Revisao = l.Data("DT_REVISAO");
        b.Entrega = l.Data("DT_ENTREGA");
        b.Entrada = l.Data("DT_ENTRADA");
        b.PrevisaoEntrega = l.Data("DT_PREVISAO_ENTREGA");
        return b;
    });
    o.Duplicatas = Ler<TDuplicataOSGeral>(Tabelas.Duplicatas, [](const Leitura& l) {
        TDuplicataOSGeral d;
        d.Codigo = l.Inteiro("ID_DUPLICATA");
        d.Condicao = l.Inteiro("ID_PARCELAMENTO");
        d.Usuario = l.Inteiro("ID_USUARIO");
        d.Numero = l.Texto("NUMERO_DOCUMENTO");
        d.AVista = l.Texto("AVISTA");
        d.Situacao = l.Texto("SITUACAO");
        d.Agrupa = l.Texto("AGRUPA");
        d.Vencimento = l.Data("DT_VENCIMENTO");
        d.Liquidacao = l.Data("DT_LIQUIDACAO");
        d.Valor = l.Moeda("VALOR");
        d.BaseComissao = l.Moeda("VALOR_BASE_COMISSAO");
        d.Titulo = l.Inteiro64("ID_RECEBER");
        return d;
    });
    o.Cartoes = Ler<TCartaoOSGeral>(Tabelas.Cartoes, [](const Leitura& l) {
        TCartaoOSGeral c;
        c.Codigo = l.Inteiro("ID_PARCELA");
        c.Cartao = l.Inteiro("ID_CARTAO");
        c.Emissao = l.Data("DT_EMISSAO");
        c.Hora = l.Hora("HR_EMISSAO");
        c.Vencimento = l.Data("DT_VENCIMENTO");
        c.NSU = l.Texto("NU_NSU");
        c.Autorizacao = l.Texto("NU_AUTORIZACAO");
        c.Valor = l.Moeda("VL_PARCELA");
        c.BaseComissao = l.Moeda("VL_BASE_COMISSAO");
        c.Controle = l.Inteiro64("ID_CARTAOCONTROLE");
        return c;
    });
    o.Cheques = Ler<TChequeOSGeral>(Tabelas.Cheques, [](const Leitura& l) {
        TChequeOSGeral c;
        c.Codigo = l.Inteiro("ID_PARCELA");
        c.Banco = l.Inteiro("CHR_IDBANCO");
        c.Agencia = l.Texto("CHR_AGENCIA");
        c.Conta = l.Texto("CHR_CONTA");
        c.Numero = l.Texto("CHR_NUMCHEQUE");
        c.Vencimento = l.Data("CHR_DTVENCIMENTO");
        c.Valor = l.Moeda("CHR_VALOR");
        c.Observacao = l.Texto("CHR_OBSERVACAO");
        c.Recebimento = l.Inteiro64("CHR_IDCHEQUEREC");
        return c;
    });
    o.Deslocamentos = Ler<TDeslocamentoOSGeral>(Tabelas.Deslocamentos, [](const Leitura& l) {
        TDeslocamentoOSGeral d;
        d.Inicio = l.Data("DT_INICIO");
        d.Fim = l.Data("DT_FIM");
        d.KmInicio = l.Inteiro("KM_INICIO");
        d.KmFim = l.Inteiro("KM_FIM");
        d.Placa = l.Texto("CAR_PLACA");
        return d;
    });
    Ordem = o;
}

}  // namespace serviceorders
