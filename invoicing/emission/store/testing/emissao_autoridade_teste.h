/*
 * Runs the whole emission flow in a test and checks its outcome in the database, the archive
 * folder and the fake's record of what it received. The EmissaoAutoridade constructor seeds the
 * note and gathers routes, certificate and folder into acesso. Fluxo copies these into the
 * factories from which sessions and cancellations build their components. Sending and querying
 * read the note's row afresh through Dados, so a later step sees what an earlier one stored.
 */
#pragma once

// The emission over the real session and NF-e component against the fake authority: each
// operation's session gets a component of its own pointed at the fake, filled with the example
// NF-e under the stored note's series and number (the closing reads the note's rows).

#include <QFile>
#include <QThread>
#include <memory>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "invoicing/emission/core/sessao_emissao_nfsaida.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"
#include "invoicing/emission/store/composicao_emissao_nfsaida.h"
#include "invoicing/emission/store/testing/cenario_emissao_teste.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "platform/db/errors.h"
#include "platform/db/transaction_options.h"

namespace invoicing::teste {

// The factories below capture this by value. A change to it, such as another forma, reaches only
// flows composed afterwards.
struct AcessoAutoridade {
    QString rotas;
    QByteArray pfx;
    QString caServidor;
    QString pasta;  // archive and saved files
    dfe::TFxTipoEmissao forma = dfe::TFxTipoEmissao::teNormal;
};

inline std::unique_ptr<dfe::nfe::TFxNFe> ComponenteAutoridade(const AcessoAutoridade& a) {
    auto nfe = std::make_unique<dfe::nfe::TFxNFe>();
    ConfigurarNFeAutoridade(*nfe, a.rotas, a.pfx, a.caServidor, a.pasta);
    // Set after ConfigurarNFeAutoridade, so the requested form wins over whatever that call
    // configures.
    nfe->Configuracoes().Geral().FormaEmissao = a.forma;
    return nfe;
}

// `ajustar` runs on each new component (for example to watch its status).
inline TCriarSessaoEmissaoNFSaida SessoesAutoridade(
    const AcessoAutoridade& a, std::function<void(dfe::nfe::TFxNFe&)> ajustar = {}) {
    // Captures copies, because the factory is called later, when the arguments may be gone.
    return [a, ajustar]() -> std::shared_ptr<ISessaoEmissaoNFSaida> {
        std::shared_ptr<dfe::nfe::TFxNFe> nfe = ComponenteAutoridade(a);
        if (ajustar)
            ajustar(*nfe);
        // The callback keeps a raw pointer, valid only while the component lives; the shared
        // pointer handed over in the same call is there to hold it.
        dfe::nfe::TFxNFe* p = nfe.get();
        return CriarSessaoEmissaoNFSaida(*nfe, nfe, [p](const TIdentidadeNFSaida& n) {
            // Clearing first keeps a repeated load from leaving two notes in the component.
            p->NotasFiscais().Clear();
            dfe::nfe::NotaFiscal& nota = p->NotasFiscais().Add();
            dfe::nfe::testing::PreencherNFe(nota.NFe());
            // These come after PreencherNFe so that the stored note's identity replaces the
            // example's.
            nota.NFe().Ide.serie = n.Serie;
            nota.NFe().Ide.nNF = n.Numero;
            nota.NFe().Ide.tpEmis = p->Configuracoes().Geral().FormaEmissao;
            // The NF-e layout asks for an entry time and a reason when the emission type is not
            // normal. The 0.25 is a fraction of a day, so it adds six hours.
            if (nota.NFe().Ide.tpEmis != dfe::TFxTipoEmissao::teNormal) {
                nota.NFe().Ide.dhCont = dfe::nfe::testing::Dia(2026, 3, 2) + 0.25;
                nota.NFe().Ide.xJust = QStringLiteral("Autorizador do estado fora do ar");
            }
        });
    };
}

inline TTransmitirCancelamentoNFSaida CancelamentoAutoridade(const AcessoAutoridade& a) {
    return [a](const TSolicitacaoCancelamentoNFSaida& s, const QString& documento,
               std::int64_t lote, const QDateTime& data, TRespostaCancelamentoNFSaida& r) {
        const auto nfe = ComponenteAutoridade(a);
        // Date and lot swap places here compared with the lambda's own parameters. The answer
        // returns through r, and the component is gone once the call ends.
        TransmitirCancelamentoNFe(*nfe, s, documento, data, lote, r);
    };
}

// The <NFe> element of a text.
inline std::string ElementoNFe(const std::string& t) {
    // The search is case-sensitive, so "<nfeProc" does not match. In
    // "<nfeProc><NFe>x</NFe></nfeProc>" the tags are found at 9 and 15, and 15 + 6 - 9 takes the
    // 12 characters of the element, 6 being the length of the closing tag. If either tag is
    // missing the result is empty.
    const auto i = t.find("<NFe");
    const auto f = t.find("</NFe>");
    return i == std::string::npos || f == std::string::npos ? std::string()
                                                            : t.substr(i, f + 6 - i);
}

// The emission's ground on a database of the given kind, with the fake authority.
class EmissaoAutoridade : public teste::CenarioEmissao {
public:
    explicit EmissaoAutoridade(testsupport::BancoTeste::Modo modo, const QString& definicao)
        : teste::CenarioEmissao(modo, definicao) {
        // The members declared below are already built when this body runs, so the fake's routes
        // and the folder's path exist. Tests need not call Preparar or Nota again.
        Preparar();
        Nota();
        acesso.rotas = fake.Rotas();
        acesso.pfx = dfe::nfe::testing::Pki().cliente.pfx;
        acesso.caServidor = dfe::nfe::testing::Pki().servidor.CaFile();
        acesso.pasta = pasta.path();
    }
    // Composes a new flow on each call; an empty definicao selects the scenario's own database.
    std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo(const QString& definicao = QString()) {
        return ComporEmissaoNFSaida(teste::SessoesAutoridade(acesso),
                                    teste::CancelamentoAutoridade(acesso),
                                    definicao.isEmpty() ? b.Definicao() : definicao);
    }
    // The queries have no where clause, so they rely on the database holding a single outgoing
    // note.
    TNotaEnvioNFSaida Dados() {
        TNotaEnvioNFSaida d;
        d.Nota = kNota;
        d.Tipo = QStringLiteral("S");
        d.Situacao = b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString().trimmed();
        d.Chave = b.Scalar("select NFS_NFE_CHAVE from TBNFSAIDA").toString().trimmed();
        d.DataEmissao = QDateTime(QDate(2026, 3, 2), QTime(12, 0));
        return d;
    }
    // The flow obtains the lot through a callback. ConferirPendente expects lot 7 in its message,
    // so it fits only sends made with the default.
    TResultadoEnvioNFSaida Enviar(const std::shared_ptr<IFluxoEmissaoNFSaida>& fluxo,
                                  std::int64_t lote = 7) {
        return fluxo->Enviar(Dados(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                             [lote] { return lote; }, {}, {});
    }
    TResultadoConsultaNFSaida Consultar(bool permitirReenvio = false) {
        QString xml;
        LerXMLNFSaida(kNota.Serie, kNota.Numero, xml, b.Definicao());
        return Fluxo()->Consultar(Dados(), xml, QStringLiteral("ANA"), QStringLiteral("CX1"),
                                  permitirReenvio);
    }
    // Waits until the server dropped a killed process's attachment and its row lock.
    void AguardarLiberacao() {
        // The wait is bounded: 100 tries with pauses of 100 ms, about 10 seconds in all.
        for (int i = 0; i < 100; ++i) {
            auto c = framework::CriarConexaoTransacional(b.Definicao());
            platform::db::TransactionOptions o = c->DefaultTransactionOptions();
            // Without waiting, a row still locked raises LockConflictError at once instead of
            // blocking the loop.
            o.wait = false;
            c->StartTransaction(o);
            try {
                c->ExecScalar(QStringLiteral("select NFS_SITUACAO from TBNFSAIDA with lock"));
                // Gives up the lock just obtained, so the operation under test can take it.
                c->Rollback();
                return;
            } catch (const platform::db::LockConflictError&) {
                c->Rollback();
            }
            QThread::msleep(100);
        }
    }
    // A later operation: the query, and the re-send of the pending lot after 217.
    void Resolver() {
        // Status 217 means the authority has no such note. Any other status, or an empty lot, ends
        // here without a re-send.
        const TResultadoConsultaNFSaida q = Consultar(true);
        if (q.Status == 217 && !q.Lote.isEmpty())
            Fluxo()->Reenviar(kNota, Dados().Chave, q.Lote, QStringLiteral("ANA"),
                              QStringLiteral("CX1"));
    }
    // Kept as bytes, so the comparison with the archive file involves no text conversion.
    QByteArray XMLGravado() { return b.Scalar("select NFS_NFE_XML from TBNFSAIDA").toByteArray(); }
    std::string Chave() { return Dados().Chave.toStdString(); }
    // The path is fixed to this issuer's CNPJ and to March 2026; only the key comes from the row.
    QString CaminhoArquivo() {
        return pasta.path() + QStringLiteral("/arquivos/11222333000181/NFe/202603/") +
               Dados().Chave + QStringLiteral("-nfe.xml");
    }
    // A missing file gives an empty array, which shows up as a mismatch with the stored XML.
    QByteArray Arquivo() {
        QFile f(CaminhoArquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Emitted and closed once: stock, cash, receivables, card and cheque; the row's XML is the
    // archive file, and the authority received the stored document's bytes `vezes` times.
    void ConferirFechadaUmaVez(std::size_t vezes = 1) {
        EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("E"));
        EXPECT_FALSE(b.Scalar("select NFS_NFE_PROTOCOLO from TBNFSAIDA").toString().isEmpty());
        // 10 - 2 and 10 - 3; a second closing would leave 6 and 4.
        EXPECT_EQ(Saldo(31), 8);
        EXPECT_EQ(Saldo(32), 7);
        EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 1);
        EXPECT_EQ(Conta("select count(*) from TBCONTAR"), 2);
        EXPECT_EQ(Conta("select count(*) from TBCARTAOCONTROLE"), 1);
        EXPECT_EQ(Conta("select count(*) from TBCHEQUERECEB"), 1);
        const QByteArray xml = XMLGravado();
        EXPECT_TRUE(xml.contains("<nfeProc"));
        EXPECT_EQ(Arquivo(), xml);
        const auto recebidos = fake.Recebidos(Chave());
        EXPECT_EQ(recebidos.size(), vezes);
        // The stored XML wraps the note in nfeProc, so only its NFe element is compared with what
        // was sent.
        for (const auto& r : recebidos)
            EXPECT_EQ(r.nfe, teste::ElementoNFe(xml.toStdString()));
        // The streamed part is evaluated only when the check fails, so the first element is never
        // read from an empty list.
        EXPECT_TRUE(fake.Falhas().empty()) << fake.Falhas()[0];
    }
    // A pending note has moved no stock or cash, and a new send must be refused until its lot is
    // queried.
    void ConferirPendente() {
        EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("A"));
        EXPECT_EQ(Saldo(31), 10);
        EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 0);
        EXPECT_EQ(Erro([&] { VerificarDisponibilidadeEnvio(kNota, b.Definicao()); }),
                  QStringLiteral("O lote 7 aguarda confirmação. Use Consultar situação antes de "
                                 "tentar novo envio."));
    }

    teste::AutoridadeNFeFake fake;
    // QTemporaryDir deletes its folder on destruction, so archive files last only as long as this
    // object.
    QTemporaryDir pasta;
    teste::AcessoAutoridade acesso;
};

}  // namespace invoicing::teste
