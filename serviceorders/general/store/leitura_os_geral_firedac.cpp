#include "serviceorders/general/store/leitura_os_geral_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/data_hora_firebird.h"

#include <functional>

namespace serviceorders {

using platform::db::Query;

namespace {

// The columns of a read, in order; a date-time or time column comes as exact text.
enum class Tipo { Valor, DataHora, Hora };
struct Coluna {
    const char* nome;
    Tipo tipo = Tipo::Valor;
};

QString ListaColunas(std::initializer_list<Coluna> colunas, const QString& prefixo = {}) {
    QStringList partes;
    for (const Coluna& c : colunas) {
        const QString nome = QString::fromLatin1(c.nome);
        const QString coluna = nome.contains(QChar('.')) ? nome : prefixo + nome;
        const QString alias = nome.mid(nome.indexOf(QChar('.')) + 1);
        switch (c.tipo) {
            case Tipo::Valor:
                partes << coluna;
                break;
            case Tipo::DataHora:
                partes << LeituraDataHora(coluna) + QStringLiteral(" as ") + alias;
                break;
            case Tipo::Hora:
                partes << LeituraHora(coluna) + QStringLiteral(" as ") + alias;
                break;
        }
    }
    return partes.join(QStringLiteral(", "));
}

// A row of the query as the record's field types.
class Linha {
public:
    explicit Linha(const Query& q) : q_(q) {}
    int Inteiro(const char* c) const { return q_.FieldByName(QString::fromLatin1(c)).AsInteger(); }
    qint64 Inteiro64(const char* c) const {
        return q_.FieldByName(QString::fromLatin1(c)).AsLargeInt();
    }
    QString Texto(const char* c) const { return q_.FieldByName(QString::fromLatin1(c)).AsString(); }
    Currency Valor(const char* c) const {
        return q_.FieldByName(QString::fromLatin1(c)).AsCurrency();
    }
    TDateTime DataHora(const char* c) const {
        return DataHoraDoCampo(q_.FieldByName(QString::fromLatin1(c)));
    }
    TDateTime Hora(const char* c) const {
        return HoraDoCampo(q_.FieldByName(QString::fromLatin1(c)));
    }

private:
    const Query& q_;
};

template <class T>
void LerDetalhes(Query& q, const QString& sql, int codigo, QList<T>& destino,
                 const std::function<T(const Linha&)>& preencher) {
    q.Close();
    QList<T> lidos;
    try {
        q.Open(sql, {codigo});
        const Linha linha(q);
        while (!q.Eof()) {
            lidos.append(preencher(linha));
            q.Next();
        }
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    destino = lidos;
}

const QString kCabecalho = QStringLiteral("select ") +
                           ListaColunas({{"ID_OSGERAL"},
                                         {"ID_CLIENTE"},
                                         {"ID_USUARIO"},
                                         {"ID_TECNICO"},
                                         {"ID_PARCELAMENTO"},
                                         {"SITUACAO"},
                                         {"APRAZO"},
                                         {"OBSERVACAO"},
                                         {"DT_CADASTRO", Tipo::DataHora},
                                         {"DT_ENTRADA", Tipo::DataHora},
                                         {"DT_FECHAMENTO", Tipo::DataHora},
                                         {"DT_ENTREGA", Tipo::DataHora},
                                         {"DT_CANCELAMENTO", Tipo::DataHora},
                                         {"ID_USUARIO_CANCELAMENTO"}}) +
                           QStringLiteral(" from TB_OSGERAL where ID_OSGERAL = :ORDEM");

const QString kProdutos =
    QStringLiteral("select ") +
    ListaColunas({{"ID_PRODUTO"},
                  {"ID_UNIDADE"},
                  {"ID_USUARIO"},
                  {"QUANTIDADE"},
                  {"VL_UNITARIO"},
                  {"VL_TOTAL"},
                  {"TIPO_DESCONTO"},
                  {"TAXA_DESCONTO"},
                  {"VL_DESCONTO"}}) +
    QStringLiteral(" from TB_OSGERAL_ITEM where ID_OSGERAL = :ORDEM order by ID_PRODUTO");

const QString kServicos =
    QStringLiteral("select ") +
    ListaColunas({{"ID_PRODUTO"},
                  {"ID_UNIDADE"},
                  {"ID_USUARIO"},
                  {"QUANTIDADE"},
                  {"VL_UNITARIO"},
                  {"VL_TOTAL"}}) +
    QStringLiteral(" from TB_OSGERAL_SERVICO where ID_OSGERAL = :ORDEM order by ID_PRODUTO");

const QString kObjetos =
    QStringLiteral("select ") +
    ListaColunas({{"ID_CLIENTE_OBJETO"},
                  {"ID_USUARIO_ENTREGA"},
                  {"C.DESCRICAO"},
                  {"PROBLEMA"},
                  {"OBSERVACAO"},
                  {"OBSERVACAO_ENTREGA"},
                  {"DT_GARANTIA", Tipo::DataHora},
                  {"DT_REVISAO", Tipo::DataHora},
                  {"DT_ENTREGA", Tipo::DataHora},
                  {"DT_ENTRADA", Tipo::DataHora},
                  {"DT_PREVISAO_ENTREGA", Tipo::DataHora}},
                 QStringLiteral("O.")) +
    QStringLiteral(
        " from TB_OSGERAL_OBJETO O left join TB_CLIENTE_OBJETO C on "
        "C.ID_CLIENTE_OBJETO = O.ID_CLIENTE_OBJETO where O.ID_OSGERAL = :ORDEM "
        "order by O.ID_CLIENTE_OBJETO");

const QString kDuplicatas =
    QStringLiteral("select ") +
    ListaColunas({{"ID_DUPLICATA"},
                  {"ID_PARCELAMENTO"},
                  {"ID_USUARIO"},
                  {"NUMERO_DOCUMENTO"},
                  {"AVISTA"},
                  {"SITUACAO"},
                  {"AGRUPA"},
                  {"DT_VENCIMENTO", Tipo::DataHora},
                  {"DT_LIQUIDACAO", Tipo::DataHora},
                  {"VALOR"},
                  {"VALOR_BASE_COMISSAO"},
                  {"ID_RECEBER"}}) +
    QStringLiteral(" from TB_OSGERAL_COBRANCA where ID_OSGERAL = :ORDEM order by ID_DUPLICATA");

const QString kCartoes =
    QStringLiteral("select ") +
    ListaColunas({{"ID_PARCELA"},
                  {"ID_CARTAO"},
                  {"DT_EMISSAO", Tipo::DataHora},
                  {"HR_EMISSAO", Tipo::Hora},
                  {"DT_VENCIMENTO", Tipo::DataHora},
                  {"NU_NSU"},
                  {"NU_AUTORIZACAO"},
                  {"VL_PARCELA"},
                  {"VL_BASE_COMISSAO"},
                  {"ID_CARTAOCONTROLE"}}) +
    QStringLiteral(" from TB_OSGERAL_CARTAO where ID_OSGERAL = :ORDEM order by ID_PARCELA");

const QString kCheques =
    QStringLiteral("select ") +
    ListaColunas({{"ID_PARCELA"},
                  {"CHR_IDBANCO"},
                  {"CHR_AGENCIA"},
                  {"CHR_CONTA"},
                  {"CHR_NUMCHEQUE"},
                  {"CHR_DTVENCIMENTO", Tipo::DataHora},
                  {"CHR_VALOR"},
                  {"CHR_OBSERVACAO"},
                  {"CHR_IDCHEQUEREC"}}) +
    QStringLiteral(" from TB_OSGERAL_CHEQUE where ID_OSGERAL = :ORDEM order by ID_PARCELA");

const QString kDeslocamentos =
    QStringLiteral("select ") +
    ListaColunas({{"DT_INICIO", Tipo::DataHora},
                  {"DT_FIM", Tipo::DataHora},
                  {"KM_INICIO"},
                  {"KM_FIM"},
                  {"CAR_PLACA"}}) +
    QStringLiteral(" from TB_OSGERAL_DESLOCAMENTO where ID_OSGERAL = :ORDEM order by DT_INICIO");

void LerCabecalho(Query& q, int codigo, TRascunhoOSGeral& ordem) {
    q.Open(kCabecalho, {codigo});
    if (q.Eof()) {
        q.Close();
        throw platform::db::DbError(kOrdemNaoEncontrada);
    }
    const Linha l(q);
    ordem = TRascunhoOSGeral();
    ordem.Codigo = l.Inteiro("ID_OSGERAL");
    ordem.Cliente = l.Inteiro("ID_CLIENTE");
    ordem.Atendente = l.Inteiro("ID_USUARIO");
    ordem.Tecnico = l.Inteiro("ID_TECNICO");
    ordem.Condicao = l.Inteiro("ID_PARCELAMENTO");
    ordem.Situacao = l.Texto("SITUACAO");
    ordem.APrazo = l.Texto("APRAZO");
    ordem.Observacao = l.Texto("OBSERVACAO");
    ordem.Cadastro = l.DataHora("DT_CADASTRO");
    ordem.Entrada = l.DataHora("DT_ENTRADA");
    ordem.Fechamento = l.DataHora("DT_FECHAMENTO");
    ordem.Entrega = l.DataHora("DT_ENTREGA");
    ordem.Cancelamento = l.DataHora("DT_CANCELAMENTO");
    ordem.UsuarioCancelamento = l.Inteiro("ID_USUARIO_CANCELAMENTO");
    q.Close();
}

}  // namespace

void LerOSGeral(platform::db::Connection& Conexao, int Codigo, TRascunhoOSGeral& Ordem) {
    Query q(Conexao);
    TRascunhoOSGeral lida;
    LerCabecalho(q, Codigo, lida);
    LerDetalhes<TProdutoOSGeral>(q, kProdutos, Codigo, lida.Produtos, [](const Linha& l) {
        TProdutoOSGeral p;
        p.Codigo = l.Inteiro("ID_PRODUTO");
        p.Unidade = l.Texto("ID_UNIDADE");
        p.Usuario = l.Inteiro("ID_USUARIO");
        p.Quantidade = l.Valor("QUANTIDADE");
        p.ValorUnitario = l.Valor("VL_UNITARIO");
        p.Total = l.Valor("VL_TOTAL");
        p.TipoDesconto = l.Texto("TIPO_DESCONTO");
        p.TaxaDesconto = l.Valor("TAXA_DESCONTO");
        p.Desconto = l.Valor("VL_DESCONTO");
        return p;
    });
    LerDetalhes<TServicoOSGeral>(q, kServicos, Codigo, lida.Servicos, [](const Linha& l) {
        TServicoOSGeral s;
        s.Codigo = l.Inteiro("ID_PRODUTO");
        s.Unidade = l.Texto("ID_UNIDADE");
        s.Usuario = l.Inteiro("ID_USUARIO");
        s.Quantidade = l.Valor("QUANTIDADE");
        s.ValorUnitario = l.Valor("VL_UNITARIO");
        s.Total = l.Valor("VL_TOTAL");
        return s;
    });
    LerDetalhes<TObjetoOSGeral>(q, kObjetos, Codigo, lida.Objetos, [](const Linha& l) {
        TObjetoOSGeral o;
        o.Codigo = l.Inteiro("ID_CLIENTE_OBJETO");
        o.UsuarioEntrega = l.Inteiro("ID_USUARIO_ENTREGA");
        o.Descricao = l.Texto("DESCRICAO");
        o.Problema = l.Texto("PROBLEMA");
        o.Observacao = l.Texto("OBSERVACAO");
        o.ObservacaoEntrega = l.Texto("OBSERVACAO_ENTREGA");
        o.Garantia = l.DataHora("DT_GARANTIA");
        o.Revisao = l.DataHora("DT_REVISAO");
        o.Entrega = l.DataHora("DT_ENTREGA");
        o.Entrada = l.DataHora("DT_ENTRADA");
        o.PrevisaoEntrega = l.DataHora("DT_PREVISAO_ENTREGA");
        return o;
    });
    LerDetalhes<TDuplicataOSGeral>(q, kDuplicatas, Codigo, lida.Duplicatas, [](const Linha& l) {
        TDuplicataOSGeral d;
        d.Codigo = l.Inteiro("ID_DUPLICATA");
        d.Condicao = l.Inteiro("ID_PARCELAMENTO");
        d.Usuario = l.Inteiro("ID_USUARIO");
        d.Numero = l.Texto("NUMERO_DOCUMENTO");
        d.AVista = l.Texto("AVISTA");
        d.Situacao = l.Texto("SITUACAO");
        d.Agrupa = l.Texto("AGRUPA");
        d.Vencimento = l.DataHora("DT_VENCIMENTO");
        d.Liquidacao = l.DataHora("DT_LIQUIDACAO");
        d.Valor = l.Valor("VALOR");
        d.BaseComissao = l.Valor("VALOR_BASE_COMISSAO");
        d.Titulo = l.Inteiro64("ID_RECEBER");
        return d;
    });
    LerDetalhes<TCartaoOSGeral>(q, kCartoes, Codigo, lida.Cartoes, [](const Linha& l) {
        TCartaoOSGeral c;
        c.Codigo = l.Inteiro("ID_PARCELA");
        c.Cartao = l.Inteiro("ID_CARTAO");
        c.Emissao = l.DataHora("DT_EMISSAO");
        c.Hora = l.Hora("HR_EMISSAO");
        c.Vencimento = l.DataHora("DT_VENCIMENTO");
        c.NSU = l.Texto("NU_NSU");
        c.Autorizacao = l.Texto("NU_AUTORIZACAO");
        c.Valor = l.Valor("VL_PARCELA");
        c.BaseComissao = l.Valor("VL_BASE_COMISSAO");
        c.Controle = l.Inteiro64("ID_CARTAOCONTROLE");
        return c;
    });
    LerDetalhes<TChequeOSGeral>(q, kCheques, Codigo, lida.Cheques, [](const Linha& l) {
        TChequeOSGeral c;
        c.Codigo = l.Inteiro("ID_PARCELA");
        c.Banco = l.Inteiro("CHR_IDBANCO");
        c.Agencia = l.Texto("CHR_AGENCIA");
        c.Conta = l.Texto("CHR_CONTA");
        c.Numero = l.Texto("CHR_NUMCHEQUE");
        c.Vencimento = l.DataHora("CHR_DTVENCIMENTO");
        c.Valor = l.Valor("CHR_VALOR");
        c.Observacao = l.Texto("CHR_OBSERVACAO");
        c.Recebimento = l.Inteiro64("CHR_IDCHEQUEREC");
        return c;
    });
    LerDetalhes<TDeslocamentoOSGeral>(q, kDeslocamentos, Codigo, lida.Deslocamentos,
                                      [](const Linha& l) {
                                          TDeslocamentoOSGeral d;
                                          d.Inicio = l.DataHora("DT_INICIO");
                                          d.Fim = l.DataHora("DT_FIM");
                                          d.KmInicio = l.Inteiro("KM_INICIO");
                                          d.KmFim = l.Inteiro("KM_FIM");
                                          d.Placa = l.Texto("CAR_PLACA");
                                          return d;
                                      });
    Ordem = lida;
}

void LerOSGeral(const QString& Definicao, int Codigo, TRascunhoOSGeral& Ordem) {
    if (Codigo < 1)
        throw framework::EArgumentException(kInformeCodigoOrdem);
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::Snapshot;
    opcoes.readOnly = true;
    try {
        conexao->StartTransaction(opcoes);
        LerOSGeral(*conexao, Codigo, Ordem);
        conexao->Commit();
    } catch (...) {
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The read's own failure is what is reported.
        }
        throw;
    }
    conexao->Close();
}

}  // namespace serviceorders
