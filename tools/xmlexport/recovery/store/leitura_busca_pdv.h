#pragma once

// The statements and the back-office transaction of the search in the terminal databases.

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QString>
#include <exception>
#include <map>
#include <memory>
#include <utility>

namespace tools::xmlexport {

// The statements of a search by connection and text, prepared once for every row.
using TConsultasPreparadas = std::map<std::pair<const platform::db::Connection*, QString>,
                                      std::unique_ptr<platform::db::Query>>;

// A statement of the search's cache, closed when its use ends (a failure included), so that
// the next row finds it prepared and idle. The cache must not outlive its connections.
class TConsulta {
public:
    TConsulta(TConsultasPreparadas& consultas, platform::db::Connection& c, const QString& sql,
              int tempoMs = 0)
        : q_(Obter(consultas, c, sql, tempoMs)) {}
    TConsulta(const TConsulta&) = delete;
    TConsulta& operator=(const TConsulta&) = delete;
    ~TConsulta() {
        try {
            if (q_.Active()) {
                q_.Close();
            }
        } catch (const std::exception&) {
            // A cursor that cannot close is closed again by the next use.
        }
    }
    platform::db::Query& operator*() const { return q_; }
    platform::db::Query* operator->() const { return &q_; }

private:
    static platform::db::Query& Obter(TConsultasPreparadas& consultas, platform::db::Connection& c,
                                      const QString& sql, int tempoMs) {
        auto& q = consultas[{&c, sql}];
        if (!q) {
            q = std::make_unique<platform::db::Query>(c);
            if (tempoMs > 0) {
                q->SetTimeoutMs(tempoMs);
            }
            q->SetSQL(sql);
        } else if (q->Active()) {
            q->Close();
        }
        return *q;
    }
    platform::db::Query& q_;
};

// The reads of one row on the back office in one read-only transaction, instead of one
// transaction (and its commit) for each statement; ended before anything is written or SEFAZ
// asked. A transaction the caller holds is used as it is.
class TLeituraRetaguarda {
public:
    explicit TLeituraRetaguarda(platform::db::Connection& c) : c_(c) {
        if (!c_.InTransaction()) {
            platform::db::TransactionOptions opcoes = c_.DefaultTransactionOptions();
            opcoes.readOnly = true;
            opcoes.reservations.clear();
            c_.StartTransaction(opcoes);
            propria_ = true;
        }
    }
    TLeituraRetaguarda(const TLeituraRetaguarda&) = delete;
    TLeituraRetaguarda& operator=(const TLeituraRetaguarda&) = delete;
    ~TLeituraRetaguarda() {
        if (propria_ && c_.InTransaction()) {
            try {
                c_.Rollback();
            } catch (const std::exception&) {
                // Nothing was written through it.
            }
        }
    }
    void Encerrar() {
        if (propria_ && c_.InTransaction()) {
            c_.Commit();
        }
        propria_ = false;
    }

private:
    platform::db::Connection& c_;
    bool propria_ = false;
};

}  // namespace tools::xmlexport
